#pragma once
// One refillable ingredient container (a limited dessert storage) on one café level.
#include "data/FoodEnums.h"

struct ConfigRechargeable {
  ::Ingredient Type = ::Ingredient::Bun;
  int MaxCount = 0;        // servings in a full container
  float ReloadTime = 0.f;  // seconds a refill takes
  int Cost = 0;            // coins the player pays to start a refill
  int Price = 0;           // coins a customer pays for one serving
};
