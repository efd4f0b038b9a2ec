#pragma once
// SpriteBar: a bar of two sprite renderers, a title and the bar itself, whose width shows a
// fraction.
//
//   SetSize(value)       the bar's width = its width when created x value (0..1), its colour
//                        = ColorValue at value.
//   SetColor(r, g, b, a) title and bar take that colour.
//
// The bar's width is its drawn width (sprite size x scale): SetSize sets the bar object's x scale
// so that the drawn width is _startSize x value; the height stays. Without a bar, or a bar
// without a sprite, the width cannot be set and only the colour changes.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"
#include "widgets/ColorGradient.h"

class SpriteBar : public engine::Component {
 public:
  engine::Ref<engine::SpriteRenderer> Title;
  engine::Ref<engine::SpriteRenderer> Bar;
  ColorGradient ColorValue;
  float _startSize = 0.f;

  void SetSize(float value);
  void SetColor(float r, float g, float b, float a);

 protected:
  void Awake() override;
};
