#pragma once
// The one global volume of everything the game plays: music, ambience and effects alike. Changing
// it mutes or quietens what is playing without stopping anything. 1 at start (and after a reset).
namespace engine {

class AudioListener {
 public:
  static float volume();
  // Clamped to [0, 1].
  static void volume(float value);
};

}  // namespace engine
