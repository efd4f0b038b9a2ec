/*
 * Writes a term's translation into the Text beside it, on enabling, on a new term and on each
 * language change. The listener lives only between OnEnable and OnDisable.
 */
#include "platform/ui/LocalizedText.h"

#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/ui/Text.h"

namespace engine {

ENGINE_COMPONENT(LocalizedText) { type.Field("term", &LocalizedText::term); }

void LocalizedText::SetTerm(std::string newTerm) {
  term = std::move(newTerm);
  Refresh();
}

void LocalizedText::Refresh() {
  Text* text = gameObject()->GetComponent<Text>();
  if (!text) {
    Log::Error("LocalizedText on '" + gameObject()->path() + "': no Text on the object");
    return;
  }
  const std::string translation = Localization::Translate(term);
  // An empty translation counts as a missing one.
  text->text = translation.empty() ? "[" + term + "]" : translation;
}

void LocalizedText::OnEnable() {
  Refresh();
  listener_ = Localization::AddChangeListener([this] { Refresh(); });
}

void LocalizedText::OnDisable() {
  // The listener captures this, so it must not outlive the component's enabled time.
  Localization::RemoveChangeListener(listener_);
  listener_ = 0;
}

}  // namespace engine
