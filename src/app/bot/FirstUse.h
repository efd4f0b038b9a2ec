#pragma once
// FirstUse: the time a player spends finding a thing in the kitchen before using it, by how
// often they have used it and by skill (0, a first-time player, to 1, a practised one).
//
// The first time a new player reaches for a crate, the griddle, the coffee machine, the mixer or
// the bin, they first have to find it and work out what it does; each use after that goes
// quicker, as the power law of practice says:
//
//     T(n) = (1 - skill) * kNoviceSearch * n^-kLearningRate,   n = 1 .. kUsesToLearn,
//
// the n-th use of that kind of thing in a run, and 0 from use kUsesToLearn + 1 on (the kitchen
// is learnt) and at skill 1. Every crate is its own kind (the bun's crate teaches nothing about
// the tomato's); a dessert case is a crate. The search comes on top of the hand's reaction and
// movement times (HandTiming).
#include <map>

#include "data/FoodEnums.h"

namespace bot {

class FirstUse {
 public:
  static constexpr float kNoviceSearch = 3.f;  // seconds, the very first use at skill 0
  static constexpr float kLearningRate = 0.5f;
  static constexpr int kUsesToLearn = 6;

  enum class Station { Crate, Griddle, CoffeeMachine, Mixer, Bin };
  // A kind of thing to find: a station, and for a crate the ingredient it holds.
  struct Kind {
    Station station;
    Ingredient ingredient = Ingredient::Bun;
    auto operator<=>(const Kind&) const = default;
  };
  static Kind Crate(Ingredient ingredient) { return {Station::Crate, ingredient}; }

  explicit FirstUse(float skill);

  // Seconds of search before the `use`-th use (from 1) of a kind.
  float SearchSeconds(int use) const;
  // Counts one more use of `kind` and gives its search time in whole frames of 1/60 s.
  int Use(Kind kind);

 private:
  float _skill;
  std::map<Kind, int> _uses;
};

}  // namespace bot
