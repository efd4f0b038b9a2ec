#pragma once
// Every clip the game names, and how each is made. The names are the files of assets/sounds/
// (<name>.wav); `use` says where the game plays it (assets/sounds/README.md lists the same).
#include <vector>

#include "Synth.h"

namespace synth {

struct Recipe {
  const char* name;
  const char* use;
  Samples (*make)(Noise& noise);
  float peak;  // loudness the clip is normalised to
};

// The one-shot effects.
std::vector<Recipe> EffectRecipes();
// The music loop and the room ambience (seamless loops).
std::vector<Recipe> LoopRecipes();

// A struck bell: the fundamental with two inharmonic partials, decaying over `length`.
void Bell(Samples& out, Noise& noise, float start, float freq, float length, float gain,
          std::size_t wrapAt = 0);

}  // namespace synth
