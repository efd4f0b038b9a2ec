#pragma once
// CameraFit: keeps the scene's authored safe area wholly on screen whatever the window's shape.
// On the main camera's object, beside its Camera:
//
//   {"type": "CameraFit", "safeCenter": [0, 0.125], "safeSize": [13.6, 7.65], "alignment": [0.5, 0]}
//
// The orthographic size becomes the smallest that shows both the safe area's width and its
// height, so one of them meets the screen's edges and the other has room to spare. The spare room
// goes where `alignment` says (0..1 on each axis): 0 keeps the safe area's left / bottom edge on
// the screen's, 1 its right / top edge, 0.5 centres it. The camera's object moves (x and y; z is
// kept) so that the view lies so.
//
// It fits when it wakes and again in every Update in which the screen's size differs from the
// one it last fitted, so a resized window is laid out anew in the same frame (the camera comes
// first in a scene, so it updates before what follows the camera). A safe area without a
// positive width and height, or an object without a Camera, leaves the camera alone.
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

class CameraFit final : public Component {
 public:
  Vec2 safeCenter{0.f, 0.f};
  Vec2 safeSize{0.f, 0.f};
  Vec2 alignment{0.5f, 0.5f};

  // Fits now, for the current screen.
  void Fit();

 protected:
  void Awake() override;
  void Update() override;

 private:
  int fittedWidth_ = 0;
  int fittedHeight_ = 0;
};

}  // namespace engine
