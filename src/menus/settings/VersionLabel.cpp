/*
 * Writes the translated word and the game's version into the object's text, once on Awake and
 * again at each language change.
 */
#include "menus/settings/VersionLabel.h"

#include "core/StringExt.h"
#include "data/GameVersion.h"
#include "platform/ComponentRegistry.h"
#include "platform/Localization.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(VersionLabel) {}

void VersionLabel::Awake() {
  Show();
  // The listener captures this object, so OnDestroy must remove it.
  _listener = engine::Localization::AddChangeListener([this] { Show(); });
}

void VersionLabel::OnDestroy() { engine::Localization::RemoveChangeListener(_listener); }

void VersionLabel::Show() {
  if (auto* text = GetComponent<engine::Text>()) text->text = StringExt::Locale("Version") + " " + kCafeVersion;
}
