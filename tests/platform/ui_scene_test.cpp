// Widgets authored in scenes: fields, references and listener calls as loaded, copied and used.
#include <gmock/gmock.h>

#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "ui_fixture.h"

using engine::GameObject;
using engine::RectTransform;
using engine::SceneManager;
using engine::Toggle;
using ::testing::ElementsAre;

namespace ui {
namespace {

// Loads fixture scenes and follows a toggle's authored listeners from the file through loading,
// drawing, tapping and copying. A tap on the toggle runs the calls stored in the scene, and their
// effects on other widgets are read back by object path and from the draw commands of the last
// frame. Faulty listeners must be logged and passed over, both when the scene is read and when the
// toggle changes. The macro has to stay a plain string literal, since paths are built by pasting
// further literals onto it.
#define UI_FIXTURES CAFE_TEST_DATA_DIR "/ui_fixtures"

class UiSceneTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    engine::Resources::SetRoot(UI_FIXTURES);
  }
  // One Step has to be enough to finish the load. A failed assertion leaves this helper but not
  // the test that called it.
  void Load(const char* scene) {
    auto op = SceneManager::LoadScene(scene);
    Step();
    ASSERT_TRUE(op.isDone());
  }
  // Gives null both when the path finds nothing, which also fails the test, and when the object
  // lacks a T, which does not. ASSERT macros cannot be used in a function that returns a value.
  template <class T>
  static T* On(const char* path) {
    GameObject* object = GameObject::Find(path);
    EXPECT_NE(object, nullptr) << path;
    return object ? object->GetComponent<T>() : nullptr;
  }
};

TEST_F(UiSceneTest, AnAuthoredSettingsPanelLoadsDrawsAndAnswersTheToggle) {
  engine::Screen::SetSize(2560, 1440);  // twice the reference
  Load("Settings");
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
  Step();
  EXPECT_THAT(DrawnNames(), ElementsAre("panel", "box", "icon", "bar", "rect", "card", "card"));
  EXPECT_EQ(engine::RenderQueue::Sorted().front().layer, 3);

  auto* toggle = On<Toggle>("/Canvas/Panel/Sound");
  ASSERT_NE(toggle, nullptr);
  EXPECT_FALSE(toggle->isOn());
  ExpectRect(On<RectTransform>("/Canvas/Panel/Sound")->screenRect(), {720, 360, 160, 160});
  auto* slider = On<engine::Slider>("/Canvas/Panel/Volume");
  EXPECT_FLOAT_EQ(slider->value(), 7.f);
  EXPECT_FLOAT_EQ(On<RectTransform>("/Canvas/Panel/Volume/Fill")->anchorMax.x, 0.7f);
  EXPECT_NEAR(On<RectTransform>("/Canvas/Panel/Cards/A")->screenRect().x, 800.f, 1e-3f);
  EXPECT_NEAR(On<RectTransform>("/Canvas/Panel/Cards/B")->screenRect().x, 1080.f, 1e-3f);

  // The toggle covers x 720 to 880 and y 360 to 520, but card A starts at x 800, so the point has
  // to stay left of that.
  Tap({740, 400});  // on the sound toggle, left of the cards
  EXPECT_TRUE(toggle->isOn());
  EXPECT_TRUE(GameObject::Find("/Canvas/Panel/Notes")->activeSelf()) << "SetActive with the toggle's value";
  // The second authored call sets the native size. It is counted in canvas units, so the doubled
  // screen does not show in it.
  EXPECT_EQ(On<RectTransform>("/Canvas/Panel/Icon")->size(), (engine::Vec2{48, 24}));
  EXPECT_THAT(DrawnNames(),
              ElementsAre("panel", "box", "tick", "Sound ", "icon", "bar", "rect", "card", "card"));
  // A text is looked up by its first run, and the part that follows the toggle is in the second
  // run.
  EXPECT_EQ(CommandOf("Sound ").runs.at(1).text, "on");

  Tap({740, 400});  // on the sound toggle, left of the cards
  EXPECT_FALSE(GameObject::Find("/Canvas/Panel/Notes")->activeSelf());
  Tap({1280, 920});  // the volume bar is a progress bar here
  EXPECT_FLOAT_EQ(slider->value(), 7.f);
  EXPECT_TRUE(log.Texts(engine::LogLevel::Error).empty());
}

TEST_F(UiSceneTest, WidgetFieldsDumpAndCopyWithTheirAuthoredCalls) {
  Load("Settings");
  auto* toggle = On<Toggle>("/Canvas/Panel/Sound");
  const auto dump = engine::ComponentRegistry::Dump(*toggle);
  EXPECT_EQ(dump["isOn"], false);
  // Stops the test here if the count is wrong, as the lines below index into the list.
  ASSERT_EQ(dump["onValueChanged"].size(), 2u);
  EXPECT_EQ(dump["onValueChanged"][1]["component"], "Image");
  EXPECT_EQ(dump["onValueChanged"][1]["call"], "SetNativeSize");
  EXPECT_EQ(engine::ComponentRegistry::Dump(*On<engine::HorizontalLayoutGroup>("/Canvas/Panel/Cards"))["padding"],
            (nlohmann::ordered_json{{"left", 10}, {"right", 0}, {"top", 0}, {"bottom", 0}}));

  int heard = 0;
  toggle->onValueChanged.AddListener([&](bool) { ++heard; });
  GameObject* copy = engine::Instantiate(GameObject::Find("/Canvas/Panel"), GameObject::Find("/Canvas"));
  auto* copied = copy->FindChild("Sound")->GetComponent<Toggle>();
  // References that point inside the copied panel must lead to the copy's own children. If they
  // still led to the original, switching the copy would change the original's widgets.
  EXPECT_EQ(copied->graphic.get(), copy->FindChild("Sound/Mark")->GetComponent<engine::Image>());
  EXPECT_EQ(copied->onValueChanged.calls.at(0).target.get(), copy->FindChild("Notes"));
  EXPECT_EQ(copied->onValueChanged.listenerCount(), 0) << "code listeners stay with the original";
  // The original has a code listener and an inactive Notes object, so a call that reached it by
  // mistake would show in either of the last two checks.
  copied->isOn(true);
  EXPECT_TRUE(copy->FindChild("Notes")->activeSelf());
  EXPECT_FALSE(GameObject::Find("/Canvas/Panel/Notes")->activeSelf());
  EXPECT_EQ(heard, 0);
}

TEST_F(UiSceneTest, BrokenListenersAreReportedWhenLoadedAndWhenCalled) {
  Load("BadWidgets");
  const std::string file = UI_FIXTURES "/scenes/BadWidgets.json";
  const std::string at = file + ": /Canvas/Switch: ";
  // The messages come in a fixed order. The missing reference is last, even after the layout
  // group's padding, although it belongs to the Toggle.
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre(at + "Toggle.onValueChanged: listener: unknown key 'cal'",
                          at + "Toggle.onValueChanged: listener: 'target' must be an object path, got an integer",
                          at + "Toggle.onValueChanged: expected a listener {\"target\", \"call\", ...}, got a string",
                          at + "HorizontalLayoutGroup.padding: left: expected an integer, got a number",
                          at + "Toggle.onValueChanged: missing reference '/Nowhere'"));
  ASSERT_NE(GameObject::Find("Canvas/Fine"), nullptr) << "the load went on";

  // Drops the load messages so that the next check sees just those from the call.
  log.Clear();
  On<Toggle>("/Canvas/Switch")->isOn(false);
  // Four messages from one change show that a listener that fails does not keep the later ones
  // from being tried.
  EXPECT_THAT(log.Texts(engine::LogLevel::Error),
              ElementsAre("onValueChanged: '/Canvas' has no component with a step 'Explode'",
                          "onValueChanged: no target for 'SetActive' (none, or destroyed)",
                          "onValueChanged: '/Canvas/Switch': step 'SetNativeSize' takes no argument",
                          "onValueChanged: no target for 'SetActive' (none, or destroyed)"));
}

}  // namespace
}  // namespace ui
