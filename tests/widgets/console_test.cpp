// The development log console and the key toggle of the testers' overlays.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/GameObject.h"
#include "platform/Keyboard.h"
#include "platform/Log.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessFixture.h"
#include "widgets/DevelopmentKeyToggle.h"
#include "widgets/TestWindow.h"

namespace {

class ConsoleTest : public HeadlessTest {
 protected:
  // The console gets its text only after it was added to an active object, so it must look at
  // _main when a line arrives. Lines reach the text at once, without a Step.
  engine::Text* MakeConsole() {
    auto* root = engine::GameObject::Create("Console");
    root->AddComponent<engine::Canvas>();
    auto* logObject = engine::GameObject::Create("Log");
    logObject->SetParent(root);
    logObject->AddComponent<engine::RectTransform>();
    auto* text = logObject->AddComponent<engine::Text>();
    auto* console = root->AddComponent<TestWindow>();
    console->_main = text;
    return text;
  }
  // Each logged line ends in a line break, so counting breaks counts lines.
  static long Lines(const std::string& text) { return std::count(text.begin(), text.end(), '\n'); }
};

TEST_F(ConsoleTest, ThirtyLinesAPageThenTheTextStartsAgain) {
  engine::Text* text = MakeConsole();
  for (int i = 0; i < 30; ++i) engine::Log::Message("line");
  EXPECT_EQ(Lines(text->text), 30);
  engine::Log::Message("the 31st");
  EXPECT_EQ(Lines(text->text), 1) << text->text;
  EXPECT_NE(text->text.find("<color=#000000ff>the 31st</color>"), std::string::npos);
  // The line that wiped the page is not counted, so 30 more fit behind it: 1 + 30 = 31.
  for (int i = 0; i < 30; ++i) engine::Log::Message("line");
  EXPECT_EQ(Lines(text->text), 31) << "the count restarts at 0 with the line that wiped";
}

TEST_F(ConsoleTest, ErrorsAreRedAndWarningsLeftOut) {
  engine::Text* text = MakeConsole();
  engine::Log::Warning("a warning");
  engine::Log::Error("an error");
  EXPECT_EQ(text->text.find("a warning"), std::string::npos);
  EXPECT_NE(text->text.find("<color=#ff0000ff>an error</color>"), std::string::npos);
  // The lines above were collected although the window counts as hidden; ClickHide flips that
  // state.
  EXPECT_TRUE(TestWindow::Hidden());
  TestWindow::ClickHide();
  EXPECT_FALSE(TestWindow::Hidden());
}

TEST_F(ConsoleTest, AKeySwitchesTheOverlayOnAndOff) {
  auto* overlay = engine::GameObject::Create("Overlay");
  overlay->SetActive(false);
  // The toggle sits on an object of its own, which stays active while the overlay is off.
  auto* toggle = engine::GameObject::Create("Toggle")->AddComponent<DevelopmentKeyToggle>();
  toggle->_target = overlay;
  Step();
  engine::Keyboard::Press(engine::Key::F9);
  Step();
  EXPECT_TRUE(overlay->activeSelf());
  // The odd number matters: switching on every frame would make 1 + 3 = 4 switches and leave the
  // overlay off.
  Step(3);
  EXPECT_TRUE(overlay->activeSelf()) << "one press, one switch";
  engine::Keyboard::Press(engine::Key::F9);
  Step();
  EXPECT_FALSE(overlay->activeSelf());
}

}  // namespace
