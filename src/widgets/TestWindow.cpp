/*
 * Mirrors log lines into an on-screen text that can be wiped and hidden. Awake registers a log
 * sink and publishes the component in a shared ConsoleState, through which the static methods find
 * the window. A line goes from the sink to AddLine, which counts it, wipes a full page and appends
 * the coloured text. OnDestroy withdraws the sink, the button listeners and the instance.
 */
#include "widgets/TestWindow.h"

#include <chrono>
#include <cstdio>

#include "platform/Clock.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ResetHooks.h"

ENGINE_COMPONENT(TestWindow) {
  type.Field("_main", &TestWindow::_main)
      .Field("_clear", &TestWindow::_clear)
      .Field("_hide", &TestWindow::_hide)
      .Field("_scroll", &TestWindow::_scroll);
}

namespace {

// `lock` is true while AddLine or the counted Add changes the text. The sink drops lines logged in
// that time, which would otherwise lead back into AddLine.
struct ConsoleState {
  bool isHide = true;
  TestWindow* instance = nullptr;
  int currCount = 0;
  bool lock = false;
};

ConsoleState& State() {
  static ConsoleState state;
  // A static local is initialised once, so the hook is added on the first call only; the comma
  // expression just supplies a value for it.
  static const bool hooked = (engine::AddResetHook([] { state = ConsoleState{}; }), true);
  (void)hooked;
  return state;
}

std::string Coloured(const std::string& text, engine::LogLevel type) {
  const char* colour = type == engine::LogLevel::Error ? "#ff0000ff" : "#000000ff";
  return std::string("<color=") + colour + ">" + text + "</color>";
}

std::string ShortTime() {
  const auto now = engine::Clock::Now();
  const auto day = std::chrono::floor<std::chrono::days>(now);
  const std::chrono::hh_mm_ss time{now - day};
  char text[16];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", static_cast<int>(time.hours().count()),
                static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()));
  return text;
}

// Counts one more piece; past the page's lines the text is wiped and the count starts again.
void Count() {
  ConsoleState& state = State();
  // With `_max` at 30, the 31st piece wipes the text. The caller appends that piece after the
  // wipe, so it opens the new page while the count stands at 0.
  if (++state.currCount > TestWindow::_max) {
    TestWindow::Clear();
    state.currCount = 0;
  }
}

}  // namespace

TestWindow* TestWindow::Instance() { return State().instance; }
bool TestWindow::Hidden() { return State().isHide; }

void TestWindow::Awake() {
#ifndef CAFE_DEVELOP
  // Returning here leaves no instance and `_sink` at 0, so AddText goes to the log and OnDestroy
  // has no sink to remove.
  gameObject()->SetActive(false);
  return;
#endif
  _sink = engine::Log::AddSink([](const engine::LogLine& line) {
    if (State().lock || line.level == engine::LogLevel::Warning) return;
    AddLine(line.text, line.level);
  });
  engine::DontDestroyOnLoad(gameObject()->root());
  // Must come before Hide, which reaches the text and buttons through the instance.
  State().instance = this;
  Hide(true);
  if (_clear) _clearListener = _clear->onClick.AddListener([] { Clear(); });
  if (_hide) _hideListener = _hide->onClick.AddListener([] { ClickHide(); });
}

void TestWindow::OnDestroy() {
  if (_sink) engine::Log::RemoveSink(_sink);
  if (_clear) _clear->onClick.RemoveListener(_clearListener);
  if (_hide) _hide->onClick.RemoveListener(_hideListener);
  // A window that has since taken over as the instance keeps its place when an older one is
  // destroyed.
  if (State().instance == this) State().instance = nullptr;
}

void TestWindow::Append(const std::string& text) {
  if (_main) _main->text += text;
}

void TestWindow::AddLine(const std::string& str, engine::LogLevel type) {
  ConsoleState& state = State();
  if (state.instance == nullptr) return;
  state.lock = true;
  Count();
  state.instance->Append("\n[" + ShortTime() + "]  " + Coloured(str, type));
  state.lock = false;
}

void TestWindow::Add(const std::string& str, engine::LogLevel type) {
  ConsoleState& state = State();
  if (state.instance == nullptr) return;
  state.lock = true;
  Count();
  state.instance->Append(Coloured(str, type));
  state.lock = false;
}

void TestWindow::Add(const std::string& str) {
  if (TestWindow* console = State().instance) console->Append(str);
}

// With a console the text goes to the window alone and is not logged.
void TestWindow::AddText(const std::string& val) {
  if (State().instance != nullptr)
    AddLine(val, engine::LogLevel::Message);
  else
    engine::Log::Message(val);
}

void TestWindow::Clear() {
  if (TestWindow* console = State().instance; console && console->_main) console->_main->text.clear();
}

void TestWindow::Hide(bool val) {
  // Recorded even without a window, so Hidden() reflects the last call; Awake sets it to true
  // again.
  State().isHide = val;
  TestWindow* console = State().instance;
  if (console == nullptr) return;
  if (console->_main) console->_main->gameObject()->SetActive(!val);
  if (console->_clear) console->_clear->gameObject()->SetActive(!val);
  if (console->_scroll) console->_scroll->gameObject()->SetActive(!val);
  if (console->_hide)
    if (auto* label = console->_hide->gameObject()->GetComponentInChildren<engine::Text>())
      label->text = val ? "hide" : "show";
}

void TestWindow::ClickHide() { Hide(!State().isHide); }
