#pragma once
// TextMesh: a line of text in the world, sorted as every Renderer is (Renderer.h).
//
// `fontSize` is the size of the letters (the font's em height) in world units, times the
// object's lossy y scale. The text
// is anchored at the object's world position: Left alignment starts there, Center centres on it,
// Right ends there; vertically it is centred on it. "\n" starts a new line. It turns with the
// object's world rotation. An empty text draws nothing.
#include <optional>
#include <string>

#include "platform/Color.h"
#include "platform/RenderQueue.h"
#include "platform/Renderer.h"

namespace engine {

class TextMesh final : public Renderer {
 public:
  std::string text;
  float fontSize = 0.5f;
  Color color = Color::White();
  TextAlign alignment = TextAlign::Center;

  void Draw(std::vector<DrawCommand>& out) const override;
  // Animators tween `color`.
  std::optional<Color> AnimatedColor() const override { return color; }
  void SetAnimatedColor(Color tint) override { color = tint; }

 private:
  // The run last drawn: made again only when the text or its colour changed.
  mutable TextRun drawn_;
  mutable TextRuns drawnRuns_;
};

}  // namespace engine
