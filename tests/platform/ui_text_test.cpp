// Texts: colour tags resolved into runs, and how a text widget is drawn.
#include <gtest/gtest.h>

#include "platform/ui/ColorTags.h"
#include "platform/ui/Text.h"
#include "ui_fixture.h"

using engine::Color;
using engine::TextRun;

namespace ui {
namespace {

// Checks rich text at two levels. The parser is called directly and its runs, pieces of text with
// one colour each, are compared with tables. Then text widgets are drawn by stepping frames, and
// the collected draw command is looked up by its first run's text to check runs, font size,
// alignment and placement. Colour comes from three sources that must combine in a fixed way: the
// widget's colour, the tags and the state tint.
constexpr Color kBase{0.2f, 0.2f, 0.2f, 1.f};
constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};

struct TagCase {
  const char* text;
  std::vector<TextRun> runs;
};

// The size check leaves this helper on a mismatch, which keeps the loop from indexing past the
// shorter list; the calling test carries on.
void ExpectRuns(const std::vector<TextRun>& actual, const std::vector<TextRun>& expected) {
  ASSERT_EQ(actual.size(), expected.size());
  for (std::size_t i = 0; i < actual.size(); ++i) {
    EXPECT_EQ(actual[i].text, expected[i].text) << "run " << i;
    EXPECT_NEAR(actual[i].color.r, expected[i].color.r, 1e-3f) << "run " << i;
    EXPECT_NEAR(actual[i].color.g, expected[i].color.g, 1e-3f) << "run " << i;
    EXPECT_NEAR(actual[i].color.b, expected[i].color.b, 1e-3f) << "run " << i;
    EXPECT_NEAR(actual[i].color.a, expected[i].color.a, 1e-3f) << "run " << i;
  }
}

TEST(ColorTagsTest, TagsBecomeColouredRunsAndMalformedOnesStayText) {
  // A tag counts only when its opening and closing parts pair up, and a closing tag takes the
  // nearest open one. In the case with two openings and one close, green gets the pair and the red
  // tag stays as text in the base colour. An empty pair leaves no run, and the equal-coloured
  // neighbours join: "a" and "b" become "ab".
  const TagCase cases[] = {
      {"plain", {{"plain", kBase}}},
      {"", {}},
      {"a <color=#FF0000>b</color> c", {{"a ", kBase}, {"b", kRed}, {" c", kBase}}},
      {"<color=#ff0000FF>x</color>", {{"x", kRed}}},
      {"<color=#00FF0080>half</color>", {{"half", {0, 1, 0, 128.f / 255.f}}}},
      {"<color=#FF0000>r<color=#00FF00>g</color>r</color>",
       {{"r", kRed}, {"g", kGreen}, {"r", kRed}}},
      {"a<color=#FF0000></color>b", {{"ab", kBase}}},
      {"<color=#FF0000>x", {{"<color=#FF0000>x", kBase}}},
      {"x</color>", {{"x</color>", kBase}}},
      {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", kBase}}},
      {"<color=#FF00>x</color>", {{"<color=#FF00>x</color>", kBase}}},
      {"<color=red>x</color>", {{"<color=red>x</color>", kBase}}},
      {"<b>bold</b>", {{"<b>bold</b>", kBase}}},
      {"1 < 2 <<color=#FF0000>3</color>", {{"1 < 2 <", kBase}, {"3", kRed}}},
      {"<color=#FF0000>a</color></color>", {{"a", kRed}, {"</color>", kBase}}},
      {"<color=#FF0000><color=#00FF00>g</color>", {{"<color=#FF0000>", kBase}, {"g", kGreen}}},
      {"Ёлка <color=#00FF00>зелёная</color>", {{"Ёлка ", kBase}, {"зелёная", kGreen}}},
  };
  for (const TagCase& c : cases) {
    SCOPED_TRACE(c.text);
    ExpectRuns(engine::ParseColorTags(c.text, kBase), c.runs);
  }
}

TEST(ColorTagsTest, TagAlphaMultipliesTheBaseAlpha) {
  const Color faded{1, 1, 1, 0.5f};
  // The tag's red, green and blue replace the base's, but the alphas multiply: 0.5 * 128 / 255 is
  // about 0.25.
  ExpectRuns(engine::ParseColorTags("a<color=#FF000080>b</color>", faded),
             {{"a", faded}, {"b", {1, 0, 0, 0.5f * 128.f / 255.f}}});
}

class TextTest : public UiTest {};

TEST_F(TextTest, TextDrawsItsRunsInItsRectByItsAlignment) {
  engine::GameObject* canvas = MakeCanvas()->gameObject();
  engine::RectTransform* rect = Widget("Label", canvas, {400, 100}, {0, 0});
  auto* text = rect->gameObject()->AddComponent<engine::Text>();
  text->text = "Coins: <color=#FFD700>12</color>";
  text->fontSize = 20;
  text->color = Color{1, 1, 1, 1};
  text->alignment = engine::TextAnchor::UpperRight;
  Step();
  engine::DrawCommand drawn = CommandOf("Coins: ");
  EXPECT_EQ(drawn.kind, engine::DrawKind::Text);
  EXPECT_EQ(drawn.space, engine::DrawSpace::Screen);
  ASSERT_EQ(drawn.runs.size(), 2u);
  EXPECT_EQ(drawn.runs[1].text, "12");
  // D7 in the tag is 215.
  EXPECT_NEAR(drawn.runs[1].color.g, 215.f / 255.f, 1e-3f);
  EXPECT_EQ(drawn.align, engine::TextAlign::Right);
  EXPECT_FLOAT_EQ(drawn.fontSize, 20.f);
  // One line at the top of the rect: a band of one line height.
  EXPECT_EQ(drawn.position, (engine::Vec2{440, 310}));
  EXPECT_EQ(drawn.size, (engine::Vec2{400, 20 * engine::Text::kLineHeight}));
  EXPECT_EQ(drawn.pivot, (engine::Vec2{0, 0}));

  text->alignment = engine::TextAnchor::LowerLeft;
  text->text = "two\nlines";
  text->richText = false;
  // Scaling about the centre makes the rect 800 x 200 pixels and the font 20 * 2 = 40. The two
  // lines form a band that rests on the rect's bottom edge.
  rect->gameObject()->localScale({2, 2, 1});
  Step();
  drawn = CommandOf("two\nlines");
  EXPECT_EQ(drawn.align, engine::TextAlign::Left);
  EXPECT_FLOAT_EQ(drawn.fontSize, 40.f);
  const float band = 2 * 40 * engine::Text::kLineHeight;
  EXPECT_NEAR(drawn.position.y, 460.f - band, 1e-3f);  // the rect is 260..460 on the screen
  EXPECT_NEAR(drawn.size.y, band, 1e-3f);

  text->text = "<color=#FF0000>raw</color>";
  Step();
  // The lookup goes by the first run's text, so finding the whole string already shows that the
  // tags were left in.
  EXPECT_EQ(CommandOf("<color=#FF0000>raw</color>").runs.size(), 1u) << "rich text off";

  text->text = "";
  Step();
  EXPECT_TRUE(DrawnNames().empty()) << "an empty text draws nothing";
}

// A text drawn frame after frame keeps its runs until its text, colour or tint changes.
TEST_F(TextTest, ARedrawnTextFollowsEveryChangeOfItsColourAndTint) {
  engine::GameObject* canvas = MakeCanvas()->gameObject();
  auto* text = Widget("Label", canvas, {400, 100}, {0, 0})->gameObject()->AddComponent<engine::Text>();
  text->text = "a<color=#FF0000>b</color>";
  text->color = kGreen;
  Step();
  // The second frame redraws an unchanged text, so the runs checked next are those kept from the
  // first.
  Step();
  ExpectRuns(CommandOf("a").runs.list(), {{"a", kGreen}, {"b", kRed}});
  text->color = Color{0, 0, 1, 0.5f};
  Step();
  // The tagged run keeps its red and takes only the new alpha.
  ExpectRuns(CommandOf("a").runs.list(), {{"a", {0, 0, 1, 0.5f}}, {"b", {1, 0, 0, 0.5f}}});
  text->stateTint(Color{0.5f, 0.5f, 0.5f, 1});
  Step();
  // The tint, unlike the widget's colour, multiplies tagged runs as well: red 1 becomes 0.5, and
  // alpha stays 0.5 * 1.
  ExpectRuns(CommandOf("a").runs.list(), {{"a", {0, 0, 0.5f, 0.5f}}, {"b", {0.5f, 0, 0, 0.5f}}});
}

}  // namespace
}  // namespace ui
