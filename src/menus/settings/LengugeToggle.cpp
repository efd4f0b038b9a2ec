/*
 * Ties one toggle to one language. A tap goes through OnChanged, which switches the current
 * language and stores it; the change listener then makes each such button redraw itself from the
 * current language, so the buttons need not know each other.
 */
#include "menus/settings/LengugeToggle.h"

#include "platform/ComponentRegistry.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/Prefs.h"

ENGINE_COMPONENT(LengugeToggle) {
  type.Field("_language", &LengugeToggle::_language).Field("_toggle", &LengugeToggle::_toggle);
}

std::string LengugeToggle::ChosenLanguage() {
  const std::string chosen = engine::Prefs::GetString(kLanguageKey, "");
  // A stored language that the assets lack is treated like no choice at all.
  return engine::Localization::HasLanguage(chosen) ? chosen : std::string();
}

void LengugeToggle::Awake() {
  if (!_toggle) _toggle = GetComponent<engine::Toggle>();
  if (!engine::Localization::HasLanguage(_language))
    engine::Log::Warning("LengugeToggle: there is no language \"" + _language + "\" in the assets.");
  if (_toggle) _listener = _toggle->onValueChanged.AddListener([this](bool on) { OnChanged(on); });
  // The other language buttons go off when one of them is chosen.
  _languageListener = engine::Localization::AddChangeListener([this] { ShowCurrent(); });
}

void LengugeToggle::OnEnable() { ShowCurrent(); }

void LengugeToggle::ShowCurrent() {
  // Set without notifying, because a notification would come back into OnChanged.
  if (_toggle) _toggle->SetIsOnWithoutNotify(engine::Localization::CurrentLanguage() == _language);
}

void LengugeToggle::OnDestroy() {
  if (_toggle) _toggle->onValueChanged.RemoveListener(_listener);
  engine::Localization::RemoveChangeListener(_languageListener);
}

void LengugeToggle::OnChanged(bool on) {
  // Only a switch to on with a known language goes further; otherwise the toggle returns to the
  // real state.
  if (!on || !engine::Localization::HasLanguage(_language)) {
    ShowCurrent();  // a language button cannot be switched off: choose another one
    return;
  }
  engine::Localization::CurrentLanguage(_language);
  engine::Prefs::SetString(kLanguageKey, _language);
  engine::Prefs::Save();
}
