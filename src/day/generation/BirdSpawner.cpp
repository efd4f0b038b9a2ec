/*
 * Checks the bird's perch and template once, then sends copies of the template to that perch one
 * at a time. Spawn gives each new bird its perch and a pointer back to this spawner, and
 * OnMobDestoy uses the bird's report to begin the next pause.
 */
#include "day/generation/BirdSpawner.h"

#include "day/visitors/BlueBird.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"

ENGINE_COMPONENT(BirdSpawner) {
  type.Base<Spawner>()
      .Field("_blueBirdPosition", &BirdSpawner::_blueBirdPosition)
      .Field("_blueBird", &BirdSpawner::_blueBird)
      .Field("_mob", &BirdSpawner::_mob);
}

void BirdSpawner::Start() {
  // The base step loads the level's limit and clears the hold-off, so it has to run before Refuse,
  // which overrides both.
  Spawner::Start();
  std::string missing;
  if (!_blueBirdPosition) missing = "no perch (_blueBirdPosition)";
  else if (!_blueBird) missing = "no bird template (_blueBird)";
  else if (const std::string part = _blueBird->MissingPart(); !part.empty())
    missing = "a bird template without " + part;
  if (!missing.empty()) Refuse(missing);
}

bool BirdSpawner::Spawn(IMoodChanger*& _mood) {
  // The base check also resets _mood to null, so a refusal here hands the caller no visitor.
  if (!Spawner::Spawn(_mood) || _mob) return false;
  BlueBird* bird = engine::Instantiate(_blueBird);
  if (bird == nullptr) return false;
  bird->gameObject()->position(BlueBird::kEntryPoint);
  bird->_spawner = this;
  bird->_position = _blueBirdPosition;
  _mob = bird;
  _mood = bird;
  return true;
}

void BirdSpawner::OnMobDestoy() { StartRoutine(Respawn()); }
