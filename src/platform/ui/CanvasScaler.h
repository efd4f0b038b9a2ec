#pragma once
// CanvasScaler: scales its canvas with the screen so that the interface keeps its proportions
// on every window size. The layout is authored for `referenceResolution`; on another screen the
// scale factor depends on `screenMatchMode`:
//
//   MatchWidthOrHeight (0)  blends the width ratio and the height ratio in log space,
//       factor = 2 ^ lerp(log2(screen width / reference width),
//                         log2(screen height / reference height), matchWidthOrHeight)
//     so matchWidthOrHeight 0 fits the width, 1 the height, 0.5 halves the stretch between them;
//   Expand (1)              the smaller of the two ratios: the canvas is at least the reference
//     size on both axes, so a layout authored for the reference fits any screen, and widgets
//     anchored to the canvas's edges keep to the screen's edges.
//
// A reference size that is not positive gives the factor 1; the match is taken within 0..1.
#include "platform/Component.h"
#include "platform/Vec.h"

namespace engine {

class CanvasScaler final : public Component {
 public:
  enum class ScreenMatchMode : int { MatchWidthOrHeight = 0, Expand = 1 };

  Vec2 referenceResolution{1280.f, 720.f};
  ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
  float matchWidthOrHeight = 0.f;

  float ScaleFactorFor(Vec2 screenSize) const;
};

}  // namespace engine
