/*
 * Decides at compile time, through CAFE_DEVELOP, whether the object's text becomes a red version
 * label or the whole object is switched off.
 */
#include "menus/settings/TestVersion.h"

#include "data/GameVersion.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/ui/Text.h"

ENGINE_COMPONENT(TestVersion) {}

void TestVersion::Awake() {
#ifdef CAFE_DEVELOP
  if (auto* text = GetComponent<engine::Text>()) {
    text->text = std::string("Test version: ") + kCafeVersion;
    text->color = {1.f, 0.f, 0.f, 1.f};
  }
#else
  gameObject()->SetActive(false);
#endif
}
