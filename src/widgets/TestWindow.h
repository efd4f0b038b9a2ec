#pragma once
// TestWindow: the on-screen log console of development builds. It lives across scene changes
// once created; in a release build its object switches itself off.
//
//   Created        follows the log; kept across scene loads; becomes the instance; hidden; the
//                  clear button clears, the hide button toggles.
//   Log lines      errors and plain messages are added (AddLine), warnings are not.
//   AddLine(s, t)  "\n[HH:MM:SS]  " + the line coloured "#ff0000ff" (errors) or "#000000ff"
//                  (the rest); past `_max` (30) lines since the last wipe the text is wiped first
//                  and the count starts again at 0.
//   Add(s, t)      the coloured text, counted the same, without time or line break; Add(s) the
//                  raw text; AddText(s) AddLine for a plain message (a log line without console).
//   Hide(v)        the text, the clear button and the scroll view show exactly when not hidden;
//                  the hide button reads "hide" when hidden and "show" when not.
#include <string>

#include "platform/Component.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

class TestWindow final : public engine::Component {
 public:
  engine::Ref<engine::Text> _main;
  engine::Ref<engine::Button> _clear;
  engine::Ref<engine::Button> _hide;
  engine::Ref<engine::ScrollRect> _scroll;

  static constexpr int _max = 30;

  static void AddText(const std::string& val);
  static void Add(const std::string& str, engine::LogLevel type);
  static void Add(const std::string& str);
  static void AddLine(const std::string& str, engine::LogLevel type);
  static void Clear();
  static void Hide(bool val);
  static void ClickHide();
  static TestWindow* Instance();
  static bool Hidden();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Append(const std::string& text);
  int _sink = 0;
  int _clearListener = 0;
  int _hideListener = 0;
};
