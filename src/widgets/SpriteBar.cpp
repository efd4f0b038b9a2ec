#include "widgets/SpriteBar.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(SpriteBar) {
  type.Field("Title", &SpriteBar::Title)
      .Field("Bar", &SpriteBar::Bar)
      .Field("ColorValue", &SpriteBar::ColorValue)
      .Field("_startSize", &SpriteBar::_startSize);
}

namespace {

// The drawn width of a sprite renderer (sprite width x the object's x scale).
float DrawnWidth(const engine::SpriteRenderer& renderer) {
  if (!renderer.sprite) return 0.f;
  return renderer.sprite->WorldWidth() * std::abs(renderer.gameObject()->lossyScale().x);
}

}  // namespace

void SpriteBar::Awake() {
  if (Bar) _startSize = DrawnWidth(*Bar);
}

void SpriteBar::SetSize(float value) {
  if (!Bar) return;
  engine::GameObject* bar = Bar->gameObject();
  // Drawn width per unit of local x scale: the sprite's width times the parents' scale.
  const engine::GameObject* parent = bar->parent();
  const float parentScale = parent ? std::abs(parent->lossyScale().x) : 1.f;
  const float unitWidth = Bar->sprite ? Bar->sprite->WorldWidth() * parentScale : 0.f;
  if (unitWidth > 0.f) {
    // A mirrored bar stays mirrored; a negative fraction draws no bar.
    engine::Vec3 scale = bar->localScale();
    const float width = _startSize * std::max(value, 0.f) / unitWidth;
    scale.x = std::signbit(scale.x) ? -width : width;
    bar->localScale(scale);
  }
  Bar->color = ColorValue.Evaluate(value);
}

void SpriteBar::SetColor(float r, float g, float b, float a) {
  const engine::Color color{r, g, b, a};
  if (Title) Title->color = color;
  if (Bar) Bar->color = color;
}
