/*
 * Decides whether a visitor may come, and creates the bum or cat when it may. Start loads the
 * limits for the spawner's type from the level, and Spawn checks them together with the hold-off
 * flag and counts an appearance. NPCSpawner builds on that check and keeps hold of its live
 * visitor, while VIPSpawner only supplies tuning through a single shared instance.
 */
#include "day/generation/Spawner.h"

#include <optional>
#include <string>

#include "day/IngameProcessController.h"
#include "day/visitors/VisitorParts.h"
#include "day/visitors/VisitorSettings.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/Random.h"
#include "platform/ResetHooks.h"

ENGINE_COMPONENT(Spawner) {
  type.Field("_minTime", &Spawner::_minTime)
      .Field("_maxTime", &Spawner::_maxTime)
      .Field("_maxCount", &Spawner::_maxCount)
      .Field("_startChanse", &Spawner::_startChanse)
      .Field("_endChanse", &Spawner::_endChanse)
      .Field("_count", &Spawner::_count)
      .Field("_type", &Spawner::_type);
}

ENGINE_COMPONENT(NPCSpawner) {
  type.Base<Spawner>()
      .Field("_target", &NPCSpawner::_target)
      .Field("_mobTemplate", &NPCSpawner::_mobTemplate)
      .Field("_mob", &NPCSpawner::_mob);
}

ENGINE_COMPONENT(VIPSpawner) { type.Base<Spawner>(); }

namespace {

// Uniform in [0, 1): 24 random bits, so 1 itself never comes.
float UnitBelowOne() {
  // The largest result is 16777215 / 16777216, which a float holds exactly, so nothing rounds up
  // to 1.
  return static_cast<float>(engine::Random::Next() >> 8) * (1.f / 16777216.f);
}

}  // namespace

// --- Spawner -------------------------------------------------------------------------------

float Spawner::Chancse() { return engine::Random::Range(_startChanse, _endChanse); }

bool Spawner::Spawn(IMoodChanger*& _mood) {
  _mood = nullptr;
  if (_isSpawn) return false;
  if (_count >= _maxCount) return false;
  // The strict comparison means a chance of 0 never passes and a chance of 1 always does. A failed
  // roll returns before the count, so it uses up no appearance.
  if (_type == NPCType::Spider && !(UnitBelowOne() < Chancse())) return false;
  ++_count;
  return true;
}

engine::Routine Spawner::Respawn() {
  // The flag is cleared only when the wait finishes; if the routine is stopped earlier, the
  // spawner keeps holding off.
  _isSpawn = true;
  co_await engine::WaitSeconds(engine::Random::Range(_minTime, _maxTime));
  _isSpawn = false;
}

void Spawner::Start() {
  const std::optional<ConfigLevelNPC> entry = LevelEntry(_type);
  if (!entry) {
    _maxCount = 0;
    _isSpawn = true;
  } else {
    _isSpawn = false;
    _minTime = entry->MinTime;
    _maxTime = entry->MaxTime;
    _maxCount = entry->MaxCount;
    _startChanse = entry->StartSpawnChanse;
    _endChanse = entry->EndSpawnChanse;
  }
  if (entry && _type == NPCType::Bird) StartRoutine(Respawn());
}

void Spawner::Refuse(const std::string& why) {
  engine::Log::Error(gameObject()->name() + ": " + why + "; " + VisitorName(_type) +
                     " does not come today.");
  // A pending Respawn has to be stopped first, or it would clear _isSpawn later and end the
  // hold-off set here.
  StopAllRoutines();
  _maxCount = 0;
  _isSpawn = true;
}

// --- NPCSpawner ----------------------------------------------------------------------------

void NPCSpawner::Start() {
  // Has to come before Refuse, because the base step would put the level's limit back and clear
  // the hold-off.
  Spawner::Start();
  if (!_mobTemplate) return;  // said at every try (Spawn)
  const auto* parts = _mobTemplate->GetComponent<VisitorParts>();
  if (parts == nullptr) return;
  if (const std::string part = parts->MissingPart(); !part.empty())
    Refuse("the visitor template " + _mobTemplate->name() + " has no " + part);
}

float NPCSpawner::Chancse() { return _mob || _count >= _maxCount ? 0.f : Spawner::Chancse(); }

bool NPCSpawner::Spawn(IMoodChanger*& _mood) {
  // The base check runs first and counts, so a try made while the visitor is present uses up an
  // appearance too. The generator avoids this because Chancse() is 0 then.
  if (!Spawner::Spawn(_mood) || _mob) return false;
  if (!_mobTemplate) {
    engine::Log::Error("NPCSpawner " + gameObject()->name() + " has no visitor template.");
    return false;
  }
  engine::GameObject* mob = engine::Instantiate(_mobTemplate.get(), _target.get());
  if (mob == nullptr) return false;
  _mob = mob;
  _mood = mob->GetComponent<IMoodChanger>();
  return true;
}

// --- VIPSpawner ----------------------------------------------------------------------------

namespace {

engine::Ref<VIPSpawner>& LiveVipSpawner() {
  static engine::Ref<VIPSpawner> instance;
  // The static initialiser runs once, so the hook is added on the first call only; the comma
  // expression adds it and yields true.
  static const bool hooked = (engine::AddResetHook([] { instance = nullptr; }), true);
  (void)hooked;
  return instance;
}

}  // namespace

VIPSpawner* VIPSpawner::Instate() { return LiveVipSpawner().get(); }

void VIPSpawner::Awake() {
  // The first live spawner keeps its place, and the return stops the newcomer from replacing it.
  // Once the old one is gone the Ref reads null and a new one can register.
  if (Instate() != nullptr) {
    engine::Destroy(gameObject());
    return;
  }
  LiveVipSpawner() = this;
}

void VIPSpawner::Start() {
  // The base Start is not called, so no NPCS entry is needed and _isSpawn keeps its initial false.
  _currentConfig = IngameProcessController::CurrentRestaurantLevelConfig().VIPSpawn;
  _maxCount = _currentConfig.MaxCount;
  _startChanse = _currentConfig.StartSpawnChanse;
  _endChanse = _currentConfig.EndSpawnChanse;
}
