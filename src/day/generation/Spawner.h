#pragma once
// Spawner: decides whether and how often a visitor may appear (bum, cat, bird, spider, VIP).
//
//   Chancse()   a fresh uniform draw in [_startChanse, _endChanse] at every call.
//   Spawn(mood) mood = none; false while holding off (IsSpawn), once _maxCount appearances are
//               used up, and for the spider unless a draw in [0, 1) falls below Chancse();
//               otherwise counts one appearance and answers true (subclasses then create their
//               visitor and hand it out as `mood`).
//   Respawn()   a routine: holds off for a uniform time in [_minTime, _maxTime] seconds.
// On the first frame the spawner takes its tuning from the current level's first NPCS entry of
// its type; without one the visitor never comes that day (_maxCount 0, holding off). With one,
// the bird's spawner also starts a hold-off, so the bird never comes at the very start of a day.
// _count starts from 0 in every scene, so appearances are counted per day.
#include <string>

#include "data/NPCType.h"
#include "data/config/ConfigVipNPC.h"
#include "day/customers/MoodChanger.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"

class Spawner : public engine::Component {
 public:
  float _minTime = 0.f;
  float _maxTime = 0.f;
  int _maxCount = 0;
  float _startChanse = 0.f;
  float _endChanse = 0.f;
  int _count = 0;
  NPCType _type = NPCType::Bum;

  NPCType Type() const { return _type; }
  bool IsSpawn() const { return _isSpawn; }
  void IsSpawn(bool value) { _isSpawn = value; }

  virtual float Chancse();
  virtual bool Spawn(IMoodChanger*& _mood);
  engine::Routine Respawn();

 protected:
  void Start() override;
  // One error line, "<spawner's object>: <why>; <the visitor> does not come today.", and the
  // spawner holds off for the rest of the day.
  void Refuse(const std::string& why);

 private:
  bool _isSpawn = false;
};

// The bum's and the cat's spawner: places a copy of its visitor template under `_target` (the
// generator points it at the chosen spot). Only one of its visitors is in the café at a time;
// while it is there, and once its appearances are used up (_count >= _maxCount), Chancse() is
// 0, so the generator does not offer it: a visitor that cannot come never takes a customer's
// arrival. A template whose visitor lacks a part (VisitorParts) is refused on the first frame.
class NPCSpawner : public Spawner {
 public:
  engine::Ref<engine::GameObject> _target;
  // The visitor template: an object whose component implements IMoodChanger.
  engine::Ref<engine::GameObject> _mobTemplate;
  // The live visitor; none while absent.
  engine::Ref<engine::GameObject> _mob;

  float Chancse() override;
  bool Spawn(IMoodChanger*& _mood) override;

 protected:
  void Start() override;
};

// The VIP's spawner: only its chance is read (the generator places VIPs itself, uncapped by
// _maxCount). There is one per scene: a second one destroys itself when created.
class VIPSpawner : public Spawner {
 public:
  ConfigVipNPC _currentConfig;
  // The live VIP spawner of the scene; null when there is none.
  static VIPSpawner* Instate();
  const ConfigVipNPC& VIPConfig() const { return _currentConfig; }

 protected:
  void Awake() override;
  // Replaces the base step: tuning from the current level's VIPSpawn record.
  void Start() override;
};
