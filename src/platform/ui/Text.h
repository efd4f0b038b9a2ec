#pragma once
// Text: a text on a canvas, laid out in its rect (Graphic.h).
//
// fontSize is the letters' height in canvas units (scaled with the rect). `alignment` places the
// text in the rect: horizontally left, centre or right; vertically the block of its lines
// (each kLineHeight font sizes tall) sits at the top, the middle or the bottom. "\n" starts a new
// line. With richText, colour tags become coloured runs (ColorTags.h); without it the tags are
// shown as written. The state tint of a selectable multiplies every run. An empty text draws
// nothing.
#include <string>
#include <vector>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class Text final : public Graphic {
 public:
  static constexpr float kLineHeight = 1.2f;

  std::string text;
  float fontSize = 14.f;
  TextAnchor alignment = TextAnchor::UpperLeft;
  bool richText = true;

  Text();

  // What it shows: the runs with their final colours (tags resolved, tint applied).
  std::vector<TextRun> Runs() const;

  void Draw(const UiPlacement& placement, std::vector<DrawCommand>& out) const override;

 private:
  // The runs last drawn and what they were made from: made again only when one of these changed.
  struct Drawn {
    std::string text;
    Color color;
    Color tint;
    bool richText = true;
    TextRuns runs;
  };
  const TextRuns& RunsToDraw() const;

  mutable Drawn drawn_;
  mutable bool drawnOnce_ = false;
};

}  // namespace engine
