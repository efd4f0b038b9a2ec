/*
 * Queues the initialisers that the engine runs around its first scene load, and settles which
 * language is in force. AddStartupHooks only registers, so it has to be called before the engine
 * boots.
 */
#include "app/lib/Startup.h"

#include <cctype>

#include "audio/AudioController.h"
#include "core/events/NotifierEvents.h"
#include "data/Game.h"
#include "data/PatchSystem.h"
#include "platform/Culture.h"
#include "platform/Engine.h"
#include "platform/Localization.h"

namespace app {
namespace {

// The lower-case language code of a locale: "de" for "de_DE.UTF-8".
std::string LocaleCode(std::string_view locale) {
  // Without a separator find_first_of gives npos and the whole text is kept, so "ru" stays "ru".
  std::string code(locale.substr(0, locale.find_first_of("_-.@:")));
  for (char& c : code) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return code;
}

}  // namespace

void AddStartupHooks() {
  engine::Engine::AddBeforeSceneLoadHook([] { Game::Init(); });
  engine::Engine::AddBeforeSceneLoadHook([] { Core::NotifierEvents::Init(); });

  engine::Engine::AddAfterSceneLoadHook([] { PatchSystem::Ini(); });
  engine::Engine::AddAfterSceneLoadHook([] { engine::Culture::Set("en-US"); });
  engine::Engine::AddAfterSceneLoadHook([] { AudioController::Init(); });
}

bool ChooseLanguage(std::string_view wanted, std::string& error) {
  std::string language(wanted);
  if (!engine::Localization::HasLanguage(language)) {
    // An exact language name wins; only then is the text read as a locale. "en_GB" may end as
    // English, while an unknown "xx_YY" is cleared and refused below.
    language = engine::Localization::LanguageFromLocale(wanted);
    // LanguageFromLocale says "English" for a locale it does not know.
    if (language == "English" && LocaleCode(wanted) != "en") language.clear();
  }
  if (language.empty() || !engine::Localization::HasLanguage(language)) {
    error = "--lang: there is no language \"" + std::string(wanted) + "\" in the assets";
    return false;
  }
  // Reached only after the checks, so a refused language leaves both settings as they were.
  engine::Localization::DeviceLanguage(language);
  engine::Localization::CurrentLanguage(language);
  return true;
}

}  // namespace app
