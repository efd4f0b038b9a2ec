#pragma once
// TextEffect: a floating text in the world ("+15" over a paying customer) that drifts away,
// fades out and removes itself.
//
// On waking it takes the text mesh on its own object when `_text` is not set, and draws on the
// sorting layer "Effects".
//
//   View(pos, rotation, text, timer)  a routine to start on the effect itself:
//       effect->StartRoutine(effect->View(start, {0, 1, 0}, "+15", 2.f));
//     `pos` is the start (its z forced to 0), `rotation` the whole displacement over the effect
//     (not a turn), `timer` the duration in seconds of game time. Every frame t grows by the
//     frame time; the object stands at pos + rotation x t / timer and the text's alpha is
//     cos(t / timer x pi / 2) (never below 0), its colour otherwise kept. Once t reaches the
//     timer it stands exactly at pos + rotation and its object is destroyed.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/TextMesh.h"
#include "platform/Vec.h"

class TextEffect : public engine::Component {
 public:
  static constexpr const char* kSortingLayer = "Effects";

  engine::Ref<engine::TextMesh> _text;

  engine::Routine View(engine::Vec3 pos, engine::Vec3 rotation, std::string text, float timer);

 protected:
  void Awake() override;

 private:
  void SetAlpha(float alpha);
};
