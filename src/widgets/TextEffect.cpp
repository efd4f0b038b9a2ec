/*
 * Animates a floating text in a routine that moves and fades it frame by frame, then destroys its
 * object.
 */
#include "widgets/TextEffect.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Time.h"

ENGINE_COMPONENT(TextEffect) { type.Field("_text", &TextEffect::_text); }

void TextEffect::Awake() {
  if (!_text) _text = GetComponent<engine::TextMesh>();
  if (_text) _text->sortingLayerName = kSortingLayer;
}

engine::Routine TextEffect::View(engine::Vec3 pos, engine::Vec3 rotation, std::string text,
                                 float timer) {
  pos.z = 0.f;
  gameObject()->position(pos);
  if (_text) _text->text = text;
  float t = 0.f;
  // A timer of 0 or less skips the loop, so nothing is divided by it and the effect ends at once.
  while (t < timer) {
    t += engine::Time::deltaTime();
    const float share = t / timer;
    gameObject()->position(pos + rotation * share);
    SetAlpha(std::cos(share * std::numbers::pi_v<float> / 2.f));
    if (t < timer) co_await engine::WaitFrame();
  }
  gameObject()->position(pos + rotation);
  engine::Destroy(gameObject());
}

void TextEffect::SetAlpha(float alpha) {
  // The last frame can overshoot: t = 2.1 of 2 gives a cosine of about -0.08, which is raised to
  // 0.
  if (_text) _text->color.a = std::max(alpha, 0.f);
}
