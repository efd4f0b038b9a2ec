#pragma once
// BirdSpawner: the bird's spawner. The generator tries it once a second while customers wait
// for food; it sends a bird when the base check allows it (its hold-off is over and MaxCount
// is not used up; no chance is rolled, and every try it allows counts, including tries while
// its bird is still there) and no bird of its own is in the café. The bird (a copy of
// `_blueBird`) starts at its entry point with no parent and flies to `_blueBirdPosition`.
//
// The hold-off (Respawn) runs from the spawner's first frame and again whenever its bird has
// gone (OnMobDestoy). On the first frame a spawner without its perch or template, or whose
// template lacks a part (VisitorParts), logs one error line and sends no bird that day.
#include "day/generation/Spawner.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class BlueBird;

class BirdSpawner : public Spawner {
 public:
  engine::Ref<engine::GameObject> _blueBirdPosition;
  engine::Ref<BlueBird> _blueBird;
  engine::Ref<BlueBird> _mob;

  bool Spawn(IMoodChanger*& _mood) override;
  // Called by the bird when it has flown off: the next hold-off begins.
  void OnMobDestoy();

 protected:
  void Start() override;
};
