#pragma once
// One special visitor type on one café level.
#include "data/NPCType.h"

struct ConfigLevelNPC {
  NPCType Type = NPCType::Bum;
  // Bounds of the random hold-off during which the visitor's spawner refuses to spawn, seconds.
  float MinTime = 0.f;
  float MaxTime = 0.f;
  int MaxCount = 0;  // appearances per day
  // Bounds of the spawn chance, drawn each time one is needed.
  float StartSpawnChanse = 0.f;
  float EndSpawnChanse = 0.f;
  // Factor on the waiting customers' patience while the visitor is present: below 1 patience runs
  // out faster. 1 (no effect) unless configured, so a forgotten value never divides by zero.
  float MoodChange = 1.f;
  // Bounds of how long the bird, the cat and the spider stay, seconds.
  float StartLeftTime = 0.f;
  float EndLeftTime = 0.f;
};
