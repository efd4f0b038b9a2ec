#pragma once
// The foods that cook. Their state (StateCookable, data/FoodEnums.h) goes Raw -> Сooked -> Burnt;
// the name of state 1 begins with the Cyrillic capital Es (U+0421).
//
//   State(s)   stores the state and shows its look (setting the same state again repeats it).
//   Warning()  a two-second red pulse on the food's renderer: the griddle's burn warning.
#include "data/FoodEnums.h"
#include "platform/SpriteRenderer.h"

class ICookable {
 public:
  virtual ~ICookable() = default;
  virtual void State(StateCookable state) = 0;
  virtual StateCookable State() const = 0;
  virtual void Warning() = 0;
  virtual engine::SpriteRenderer* Renderer() const = 0;
};
