/*
 * Turns a string into at most one text draw command. Draw gets its coloured runs from RunsToDraw,
 * which keeps the last result in mutable members and calls Runs again only when an input differs.
 * Whatever Runs starts to depend on must also join that comparison, or a stale result stays on
 * screen.
 */
#include "platform/ui/Text.h"

#include <algorithm>
#include <cmath>

#include "platform/ComponentRegistry.h"
#include "platform/ui/ColorTags.h"

namespace engine {

ENGINE_COMPONENT(Text) {
  type.Field("text", &Text::text)
      .Field("fontSize", &Text::fontSize)
      .Field("color", &Text::color)
      .Field("alignment", &Text::alignment)
      .Field("richText", &Text::richText)
      .Field("raycastTarget", &Text::raycastTarget);
}

Text::Text() { color = {50.f / 255.f, 50.f / 255.f, 50.f / 255.f, 1.f}; }

std::vector<TextRun> Text::Runs() const {
  std::vector<TextRun> runs;
  if (richText) runs = ParseColorTags(text, color);
  else if (!text.empty()) runs.push_back({text, color});
  for (TextRun& run : runs) run.color = Multiply(run.color, stateTint());
  return runs;
}

const TextRuns& Text::RunsToDraw() const {
  const Color tint = stateTint();
  if (!drawnOnce_ || drawn_.text != text || drawn_.color != color || drawn_.tint != tint ||
      drawn_.richText != richText) {
    drawn_.text = text;
    drawn_.color = color;
    drawn_.tint = tint;
    drawn_.richText = richText;
    drawn_.runs = Runs();
    drawnOnce_ = true;
  }
  return drawn_.runs;
}

void Text::Draw(const UiPlacement& placement, std::vector<DrawCommand>& out) const {
  if (text.empty() || drawnColor().a <= 0.f) return;
  const TextRuns& runs = RunsToDraw();
  if (runs.empty()) return;
  DrawCommand command = ScreenCommand(placement, placement.size);
  command.kind = DrawKind::Text;
  command.runs = runs;
  command.fontSize = fontSize * std::abs(placement.scale.y);
  const float share = HorizontalShare(alignment);
  command.align = share == 0.f ? TextAlign::Left : share == 1.f ? TextAlign::Right : TextAlign::Center;
  // The drawer centres the lines in the box: give it the band of the rect they fill.
  const float lines = static_cast<float>(std::count(text.begin(), text.end(), '\n') + 1);
  // Two lines at an on-screen font size of 10 make a band of 2 * 1.2 * 10 = 24 pixels. In a rect
  // 100 pixels high, middle alignment puts its top (100 - 24) * 0.5 = 38 pixels below the rect's
  // top.
  const float band = std::min(command.size.y, lines * kLineHeight * command.fontSize);
  const ScreenRect rect = placement.OnScreen();
  command.position = {rect.x, rect.y + (rect.height - band) * VerticalShare(alignment)};
  command.size = {rect.width, band};
  // The position is now the band's top-left corner, and OnScreen has already folded mirroring into
  // a positive size, hence the zero pivot and no flips.
  command.pivot = {0.f, 0.f};
  command.flipX = command.flipY = false;
  out.push_back(std::move(command));
}

}  // namespace engine
