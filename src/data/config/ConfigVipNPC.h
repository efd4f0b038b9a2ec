#pragma once
// How VIP customers appear on one café level.

struct ConfigVipNPC {
  // Bounds of the VIP weight in the draw that decides what each new arrival is.
  float StartSpawnChanse = 0.f;
  float EndSpawnChanse = 0.f;
  int MaxCount = 0;
  // A VIP's patience drains at the ordinary rate divided by this value. 1 (ordinary) unless
  // configured, so a forgotten value never divides by zero.
  float MoodChange = 1.f;
};
