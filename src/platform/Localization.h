#pragma once
// Texts in the player's language. Each language has one term table, the asset
// "localisation/<Language>" (assets/localisation/English.json: {"term": "text", ...}); a language
// exists when its table does.
//
// Translate reads the current language's table only: a term it lacks translates to the empty
// text, and callers decide what to show instead. The current language starts as "English";
// the game chooses another (the player's choice or DeviceLanguage()) itself.
//
// Main thread only. After a reset: English, the device language read from the environment, no
// listeners.
#include <functional>
#include <string>
#include <string_view>

namespace engine {

class Localization {
 public:
  using ChangeListener = std::function<void()>;

  // The term's text in the current language, or empty when the table has none.
  static std::string Translate(std::string_view term);

  static const std::string& CurrentLanguage();
  // Switches to a language whose table exists and reads, then tells the listeners. A language
  // without a usable table logs a warning and changes nothing.
  static void CurrentLanguage(std::string_view name);
  static bool HasLanguage(std::string_view name);

  // The device's language by name ("Russian"), from LANGUAGE, LC_ALL, LC_MESSAGES or LANG (the
  // first one set); "English" when none says anything known. It need not have a table: check
  // HasLanguage before switching to it.
  static std::string DeviceLanguage();
  // Replaces what the environment says (tests); an empty name goes back to the environment.
  static void DeviceLanguage(std::string name);
  // The language a POSIX locale name (or a LANGUAGE list such as "ru:en") stands for.
  static std::string LanguageFromLocale(std::string_view locale);

  // Called after every change of the current language. Returns an id for RemoveChangeListener;
  // a listener may remove itself (or another) while being called.
  static int AddChangeListener(ChangeListener listener);
  static void RemoveChangeListener(int id);
};

}  // namespace engine
