/*
 * Checks a colour gradient, a sprite bar that stretches, a row of elements that change picture
 * with progress, and an image that swaps its sprite by the scale of its object. The suites build
 * their objects in code and read the result back from the renderers or from the component's own
 * fields. Where a component takes up its fields on waking, the builder keeps the object inactive
 * until they are set. The tests of field formats go through the component registry, in with
 * ReadField and out with Dump, while a TestReader collects the problems.
 */
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ComponentRegistry.h"
#include "support/HeadlessFixture.h"
#include "widgets/PhasedProgressBar.h"
#include "widgets/ProgressBarPartChanger.h"
#include "widgets/SpriteBar.h"

namespace {

using engine::Color;
using engine::SpritePtr;

// At 100 pixels per unit the default 100 x 20 picture measures 1 x 0.2 units. The name is what the
// tests compare to tell which picture is shown.
SpritePtr MakeSprite(const std::string& name, int width = 100, int height = 20) {
  auto sprite = std::make_shared<engine::Sprite>();
  sprite->name = name;
  sprite->width = width;
  sprite->height = height;
  sprite->pixelsPerUnit = 100.f;
  return sprite;
}

// Channels are compared with a tolerance because blended colours come out of float arithmetic.
void ExpectColor(Color actual, Color expected) {
  EXPECT_NEAR(actual.r, expected.r, 1e-5f);
  EXPECT_NEAR(actual.g, expected.g, 1e-5f);
  EXPECT_NEAR(actual.b, expected.b, 1e-5f);
  EXPECT_NEAR(actual.a, expected.a, 1e-5f);
}

// Reads component fields as a scene file would: sprites by name, problems collected.
class TestReader final : public engine::FieldReader {
 public:
  // To be filled before a read; a name not listed here plays a sprite that does not exist.
  std::map<std::string, SpritePtr> sprites;
  std::vector<std::string> errors;

  void Error(const std::string& problem) override { errors.push_back(problem); }
  SpritePtr Sprite(const std::string& name) override {
    // An unknown name gives null without an error here; the code that reads the field reports it,
    // as the 'nope' entry in the _parts test shows.
    const auto found = sprites.find(name);
    return found != sprites.end() ? found->second : nullptr;
  }
  // Neither field read in these tests refers to another object, so references are dropped.
  void Reference(const nlohmann::ordered_json&,
                 std::function<std::string(engine::GameObject*)>) override {}
};

// Finds the field by the registered type of T and its name, then feeds it parsed JSON. A failed
// ASSERT leaves only this helper, so the calling test goes on with the field unread.
template <class T>
void ReadField(T& component, const char* field, const char* json, TestReader& reader) {
  const engine::ComponentType* type = engine::ComponentRegistry::Find(typeid(T));
  ASSERT_NE(type, nullptr);
  const engine::FieldInfo* info = type->FindField(field);
  ASSERT_NE(info, nullptr) << field;
  // parse throws on text that is not JSON, so the malformed entries in the tests have to be valid
  // JSON of the wrong shape.
  info->Read(component, nlohmann::ordered_json::parse(json), reader);
}

// Adds nothing to the headless fixture; it is the common base of the suites below, and the
// gradient tests run on it directly.
class BarsTest : public HeadlessTest {};

// ---- ColorGradient ------------------------------------------------------------------------

TEST_F(BarsTest, GradientBlendsBetweenItsKeys) {
  ColorGradient gradient;
  gradient.keys = {{0.2f, {1, 0, 0, 1}}, {0.6f, {0, 1, 0, 0}}, {1.f, {0, 0, 1, 1}}};
  struct Case {
    float time;
    Color expected;
  };
  // Times outside the keys take the nearest end key. Between two keys all four channels blend
  // linearly: 0.7 is (0.7 - 0.6) / 0.4 = 0.25 of the way from green to blue, which gives 0.75
  // green, 0.25 blue and, from alpha 0 to 1, alpha 0.25.
  for (const Case& c : {Case{-1.f, {1, 0, 0, 1}}, Case{0.2f, {1, 0, 0, 1}},
                        Case{0.4f, {0.5f, 0.5f, 0, 0.5f}}, Case{0.6f, {0, 1, 0, 0}},
                        Case{0.7f, {0, 0.75f, 0.25f, 0.25f}}, Case{2.f, {0, 0, 1, 1}}}) {
    SCOPED_TRACE(c.time);
    ExpectColor(gradient.Evaluate(c.time), c.expected);
  }
  ExpectColor(ColorGradient{}.Evaluate(0.5f), Color::White());
}

TEST_F(BarsTest, GradientFieldIsAListOfTimesAndColours) {
  auto& bar = *engine::GameObject::Create("Bar")->AddComponent<SpriteBar>();
  TestReader reader;
  // The keys come in reverse order to show the sorting. The string and the entry without a colour
  // cost one error each and are skipped, while the other two still load. A colour of three numbers
  // gets alpha 1.
  ReadField(bar, "ColorValue", "[[1, [0, 1, 0]], [0, [1, 0, 0, 0.5]], \"red\", [0.5]]", reader);
  EXPECT_EQ(reader.errors.size(), 2u) << "the two malformed entries";
  ASSERT_EQ(bar.ColorValue.keys.size(), 2u);
  EXPECT_EQ(bar.ColorValue.keys[0].time, 0.f) << "sorted by time";
  ExpectColor(bar.ColorValue.keys[0].color, {1, 0, 0, 0.5f});
  ExpectColor(bar.ColorValue.keys[1].color, {0, 1, 0, 1});

  // The dump is the stored form, not the text that was read: sorted, without the malformed entries
  // and with every alpha written out.
  const auto dumped = engine::ComponentRegistry::Dump(bar);
  EXPECT_EQ(dumped["ColorValue"],
            nlohmann::ordered_json::parse("[[0, [1, 0, 0, 0.5]], [1, [0, 1, 0, 1]]]"));
}

// ---- SpriteBar ------------------------------------------------------------------------------

class SpriteBarTest : public BarsTest {
 protected:
  // A bar object whose bar picture is 2 units wide at scale 1, under a parent scaled `parentScale`.
  SpriteBar* MakeBar(float barScale, float parentScale = 1.f) {
    // Each call replaces title and bar, so they point into the latest bar built.
    auto* holder = engine::GameObject::Create("Holder");
    holder->localScale({parentScale, parentScale, 1.f});
    auto* root = engine::GameObject::Create("SpriteBar", holder);
    // The start width is measured from Bar on waking, so the renderers, scales and colours must be
    // in place before the object is activated.
    root->SetActive(false);
    auto* titleObject = engine::GameObject::Create("Title", root);
    title = titleObject->AddComponent<engine::SpriteRenderer>();
    title->sprite = MakeSprite("title");
    auto* barObject = engine::GameObject::Create("Bar", root);
    barObject->localScale({barScale, 1.f, 1.f});
    bar = barObject->AddComponent<engine::SpriteRenderer>();
    bar->sprite = MakeSprite("bar", 200, 20);
    auto* component = root->AddComponent<SpriteBar>();
    component->Title = title;
    component->Bar = bar;
    component->ColorValue.keys = {{0.f, {1, 0, 0, 1}}, {1.f, {0, 1, 0, 1}}};
    root->SetActive(true);  // creation step now
    return component;
  }

  engine::SpriteRenderer* title = nullptr;
  engine::SpriteRenderer* bar = nullptr;
};

TEST_F(SpriteBarTest, StartSizeIsTheDrawnWidth) {
  // The picture is 200 / 100 = 2 units wide. Bar scale 1.5 makes that 3, and a parent of scale 2
  // makes it 4, so the start size is a world width and not a local scale.
  EXPECT_FLOAT_EQ(MakeBar(1.5f)->_startSize, 3.f);
  EXPECT_FLOAT_EQ(MakeBar(1.f, 2.f)->_startSize, 4.f);
}

TEST_F(SpriteBarTest, SetSizeScalesTheWidthAndColoursTheBar) {
  // Under the parent of scale 2 the start width is 2 * 1.5 * 2 = 6 and half of it is 3. Mixing up
  // world width and local scale would go unnoticed with parent scale 1 alone.
  for (float parentScale : {1.f, 2.f}) {
    SCOPED_TRACE(parentScale);
    SpriteBar* sprite_bar = MakeBar(1.5f, parentScale);
    const float start = sprite_bar->_startSize;
    const float height = bar->Bounds().size.y;

    sprite_bar->SetSize(0.5f);
    EXPECT_NEAR(bar->Bounds().size.x, start * 0.5f, 1e-5f);
    EXPECT_FLOAT_EQ(bar->Bounds().size.y, height);
    ExpectColor(bar->color, {0.5f, 0.5f, 0, 1});

    // Zero comes before one on purpose: a size worked out from the current width, now 0, could not
    // find its way back to the start width.
    sprite_bar->SetSize(0.f);
    EXPECT_FLOAT_EQ(bar->Bounds().size.x, 0.f);
    sprite_bar->SetSize(1.f);
    EXPECT_NEAR(bar->Bounds().size.x, start, 1e-5f) << "a bar shrunk to nothing grows back";
    ExpectColor(bar->color, {0, 1, 0, 1});
    ExpectColor(title->color, Color::White());  // the title keeps its colour
  }
}

TEST_F(SpriteBarTest, SetColorTintsTitleAndBar) {
  SpriteBar* sprite_bar = MakeBar(1.f);
  // Unlike SetSize, this takes the colour as given, past the gradient, and reaches the title too.
  sprite_bar->SetColor(0.1f, 0.2f, 0.3f, 0.4f);
  ExpectColor(title->color, {0.1f, 0.2f, 0.3f, 0.4f});
  ExpectColor(bar->color, {0.1f, 0.2f, 0.3f, 0.4f});
}

// ---- PhasedProgressBar ----------------------------------------------------------------------

class PhasedProgressBarTest : public BarsTest {
 protected:
  void SetUp() override {
    BarsTest::SetUp();
    // The index in this list is the phase number: 0 empty, 1 raw, 2 cooked.
    phases = {MakeSprite("empty"), MakeSprite("raw"), MakeSprite("cooked")};
  }

  // A bar at `position` with `children` existing elements (each with a renderer).
  PhasedProgressBar* MakeBar(engine::Vec3 position, int children, int count = 3) {
    auto* root = engine::GameObject::Create("Phases");
    root->position(position);
    // The elements are collected or created on waking, so the children, the count and the pictures
    // have to be there first.
    root->SetActive(false);
    for (int i = 0; i < children; ++i) {
      auto* child = engine::GameObject::Create("Existing" + std::to_string(i), root);
      child->localPosition({0.5f * static_cast<float>(i), 0.1f, 0.f});
      child->AddComponent<engine::SpriteRenderer>();
    }
    auto* component = root->AddComponent<PhasedProgressBar>();
    component->CountElements = count;
    component->_phases = phases;
    root->SetActive(true);
    return component;
  }

  // The sprite name each element shows, left to right.
  static std::vector<std::string> Shown(const PhasedProgressBar& bar) {
    // An element that is gone or has no picture yields "-", so a mismatch prints as a list instead
    // of crashing the test.
    std::vector<std::string> names;
    for (const auto& element : bar._objs)
      names.push_back(element && element->sprite ? element->sprite->name : "-");
    return names;
  }

  std::vector<SpritePtr> phases;
};

TEST_F(PhasedProgressBarTest, CreatesMissingElementsSpaceApart) {
  PhasedProgressBar* bar = MakeBar({1.f, 2.f, 0.f}, 1);
  ASSERT_EQ(bar->_objs.size(), 3u);
  EXPECT_EQ(bar->_objs[0]->gameObject()->name(), "Existing0");
  // The existing child lies at local (0, 0.1), which puts the first element at (1, 2.1). The two
  // created ones follow at x 1.2 and 1.4 on the same height.
  const engine::Vec3 first = bar->_objs[0]->gameObject()->position();
  for (int i = 1; i < 3; ++i) {
    const engine::Vec3 at = bar->_objs[static_cast<size_t>(i)]->gameObject()->position();
    EXPECT_EQ(bar->_objs[static_cast<size_t>(i)]->gameObject()->parent(), bar->gameObject());
    EXPECT_NEAR(at.x, first.x + 0.2f * static_cast<float>(i), 1e-5f);
    EXPECT_NEAR(at.y, first.y, 1e-5f);
  }
  EXPECT_EQ(Shown(*bar), (std::vector<std::string>{"empty", "empty", "empty"}));

  PhasedProgressBar* bare = MakeBar({1.f, 2.f, 0.f}, 0);
  const engine::Vec3 own = bare->_objs[0]->gameObject()->position();
  EXPECT_NEAR(own.x, 1.f, 1e-5f) << "the first created element sits at the bar";
  EXPECT_NEAR(own.y, 2.f, 1e-5f);
}

TEST_F(PhasedProgressBarTest, ExtraChildrenAreNotElements) {
  // The first three children serve as elements; the fourth is neither used nor removed, and the
  // mismatch is logged once.
  PhasedProgressBar* bar = MakeBar({0.f, 0.f, 0.f}, 4);
  EXPECT_EQ(bar->_objs.size(), 3u);
  EXPECT_EQ(bar->gameObject()->childCount(), 4);
  EXPECT_EQ(log.Count("PhasedProgressBar: '/Phases' has 4 children for 3 elements"), 1);
}

TEST_F(PhasedProgressBarTest, ProgressFillsFromTheLeft) {
  PhasedProgressBar* bar = MakeBar({0.f, 0.f, 0.f}, 0);
  struct Case {
    float prog;
    std::vector<std::string> shown;
  };
  // With phase 1, reached elements show the next picture and the rest show raw. Only whole
  // elements count: 0.5 * 3 = 1.5 fills one, 0.1 * 3 = 0.3 fills none. The last case follows a
  // full bar, so it also shows elements falling back.
  const std::vector<Case> cases = {
      {0.f, {"raw", "raw", "raw"}},           {0.5f, {"cooked", "raw", "raw"}},
      {2.f / 3.f, {"cooked", "cooked", "raw"}}, {1.f, {"cooked", "cooked", "cooked"}},
      {0.1f, {"raw", "raw", "raw"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prog);
    bar->SetProgress(c.prog, 1);
    EXPECT_EQ(Shown(*bar), c.shown);
  }
}

TEST_F(PhasedProgressBarTest, InvalidPhaseIsIgnored) {
  PhasedProgressBar* bar = MakeBar({0.f, 0.f, 0.f}, 0);
  // One of three elements is reached and moves on to raw. This mixed row would reveal a change by
  // any of the invalid calls that follow.
  bar->SetProgress(0.5f, 0);
  const auto before = Shown(*bar);
  ASSERT_EQ(before, (std::vector<std::string>{"raw", "empty", "empty"}));
  // Three phases make 0 to 2 valid, so -1 and 3 are the nearest invalid values on either side.
  bar->Default(-1);
  bar->Default(3);
  bar->SetProgress(1.f, -1);
  bar->SetProgress(1.f, 3);
  EXPECT_EQ(Shown(*bar), before);

  // The last phase has no next picture: reached elements keep theirs.
  bar->SetProgress(0.5f, 2);
  EXPECT_EQ(Shown(*bar), (std::vector<std::string>{"raw", "cooked", "cooked"}));
}

// ---- ProgressBarPartChanger -----------------------------------------------------------------

class PartChangerTest : public BarsTest {
 protected:
  void SetUp() override {
    BarsTest::SetUp();
    object = engine::GameObject::Create("Fill");
    image = object->AddComponent<engine::Image>();
    changer = object->AddComponent<ProgressBarPartChanger>();
    // The thresholds arrive after the component was created, so it has to look them up during a
    // frame.
    changer->_parts = {{0.25f, MakeSprite("quarter")}, {0.5f, MakeSprite("half")},
                       {1.f, MakeSprite("full")}};
  }

  std::string ShownAt(float scale) {
    // The x scale is the input, and the sprite is swapped only when a frame runs, hence the Step.
    object->localScale({scale, 1.f, 1.f});
    Step();
    return image->sprite ? image->sprite->name : "-";
  }

  engine::GameObject* object = nullptr;
  engine::Image* image = nullptr;
  ProgressBarPartChanger* changer = nullptr;
};

TEST_F(PartChangerTest, ShowsTheSmallestThresholdNotBelowTheScale) {
  EXPECT_EQ(changer->_targetSprite, image) << "the image on the same object";
  EXPECT_EQ(ShownAt(0.1f), "quarter");
  EXPECT_EQ(ShownAt(0.3f), "half");
  EXPECT_EQ(ShownAt(0.5f), "half");
  EXPECT_EQ(ShownAt(0.75f), "full");
  EXPECT_EQ(ShownAt(1.f), "full");
  // Going back to half first lets the 1.2 case tell keeping the last sprite from falling back to
  // the largest threshold, which would show full.
  EXPECT_EQ(ShownAt(0.3f), "half");
  EXPECT_EQ(ShownAt(1.2f), "half") << "above every threshold the image keeps its last sprite";
}

TEST_F(PartChangerTest, PartsFieldIsAListOfThresholdsAndSprites) {
  TestReader reader;
  reader.sprites = {{"low", MakeSprite("low")}, {"high", MakeSprite("high")}};
  ReadField(*changer, "_parts", "[[0.5, \"high\"], [0.2, \"low\"], [0.5, \"low\"], [1, \"nope\"]]",
            reader);
  ASSERT_EQ(reader.errors.size(), 2u);
  EXPECT_NE(reader.errors[0].find("listed twice"), std::string::npos) << reader.errors[0];
  EXPECT_NE(reader.errors[1].find("missing sprite 'nope'"), std::string::npos) << reader.errors[1];
  ASSERT_EQ(changer->_parts.size(), 3u);
  EXPECT_EQ(changer->_parts.at(0.5f)->name, "high") << "the first entry of a threshold stays";
  EXPECT_EQ(changer->_parts.at(0.2f)->name, "low");
  // A missing sprite costs an error, but its threshold stays with a null sprite and is dumped as
  // null.
  EXPECT_EQ(changer->_parts.at(1.f), nullptr);

  const auto dumped = engine::ComponentRegistry::Dump(*changer);
  // Entries come out by rising threshold. The float 0.2 widened to double differs from the parsed
  // 0.2, so the dump has to write the short decimal for this to be equal.
  EXPECT_EQ(dumped["_parts"],
            nlohmann::ordered_json::parse("[[0.2, \"low\"], [0.5, \"high\"], [1, null]]"));
}

}  // namespace
