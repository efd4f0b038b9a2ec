/*
 * Awake settles the object's fate once: Condition, and for Develop also the build kind, choose
 * between keeping and destroying it.
 */
#include "scenes/DontDestroyObject.h"

#include "platform/ComponentRegistry.h"

ENGINE_COMPONENT(DontDestroyObject) { type.Field("Condition", &DontDestroyObject::Condition); }

void DontDestroyObject::Awake() {
  const bool keep = Condition == ConditionType::Always ||
                    (Condition == ConditionType::Develop && kDevelopBuild);
  if (keep) engine::DontDestroyOnLoad(gameObject());
  else engine::Destroy(gameObject());
}
