// The loops: a bouncy 16-second tune in C major (120 beats a minute, eight bars of oom-pah bass,
// chord stabs, a lead and light drums) and the murmur of a busy cafe room.
#include <array>
#include <sstream>
#include <string>

#include "Recipes.h"

namespace synth {
namespace {

constexpr float kBeat = 0.5f;  // seconds
constexpr float kEighth = kBeat / 2.f;
constexpr int kBars = 8;
constexpr float kBar = 4.f * kBeat;

struct Chord {
  const char* bass;
  const char* fifth;
  std::array<const char*, 3> stab;
};

constexpr std::array<Chord, kBars> kChords = {{
    {"C3", "G2", {"E4", "G4", "C5"}},
    {"A2", "E2", {"E4", "A4", "C5"}},
    {"F2", "C3", {"F4", "A4", "C5"}},
    {"G2", "D3", {"D4", "G4", "B4"}},
    {"C3", "G2", {"E4", "G4", "C5"}},
    {"A2", "E2", {"E4", "A4", "C5"}},
    {"D3", "A2", {"D4", "F4", "A4"}},
    {"G2", "D3", {"D4", "G4", "B4"}},
}};

// The lead, eight eighths a bar: a note name, "-" holds the note before, "." is a rest.
constexpr std::array<const char*, kBars> kMelody = {
    "E5 G5 C6 - G5 E5 G5 -",
    "A5 - C6 A5 E5 - A5 -",
    "F5 A5 C6 - A5 F5 A5 C6",
    "B5 - D6 - B5 G5 D5 .",
    "E5 G5 C6 - E6 - D6 C6",
    "A5 - E6 - C6 - A5 .",
    "F5 A5 D6 - F6 - E6 D6",
    "D6 - B5 - G5 - B5 D5",
};

void Lead(Samples& out, Noise& n, std::size_t loop) {
  std::string held;
  int heldFrom = 0;
  int heldLength = 0;
  auto flush = [&] {
    if (held.empty()) return;
    Add(out, {.wave = Wave::Square, .start = heldFrom * kEighth, .length = heldLength * kEighth * 0.95f,
              .freq = Pitch(held), .gain = 0.16f, .attack = 0.005f, .decay = 0.35f, .duty = 0.25f,
              .vibratoHz = 5.5f, .vibratoDepth = 0.004f}, n, loop);
    Add(out, {.wave = Wave::Triangle, .start = heldFrom * kEighth, .length = heldLength * kEighth,
              .freq = Pitch(held) * 2.f, .gain = 0.05f, .attack = 0.005f, .decay = 0.15f}, n, loop);
    held.clear();
  };
  for (int bar = 0; bar < kBars; ++bar) {
    std::istringstream tokens(kMelody[bar]);
    std::string token;
    for (int eighth = 0; tokens >> token; ++eighth) {
      const int at = bar * 8 + eighth;
      if (token == "-") {
        ++heldLength;
        continue;
      }
      flush();
      if (token == ".") continue;
      held = token;
      heldFrom = at;
      heldLength = 1;
    }
  }
  flush();
}

void Band(Samples& out, Noise& n, std::size_t loop) {
  for (int bar = 0; bar < kBars; ++bar) {
    const Chord& chord = kChords[bar];
    const float barStart = bar * kBar;
    for (int beat = 0; beat < 4; ++beat) {
      const float at = barStart + beat * kBeat;
      // Oom: the bass, root and fifth in turn.
      Add(out, {.wave = Wave::Triangle, .start = at, .length = kBeat * 0.9f,
                .freq = Pitch(beat % 2 == 0 ? chord.bass : chord.fifth), .gain = 0.35f,
                .attack = 0.004f, .decay = 0.25f}, n, loop);
      // Pah: the chord on the off-beat.
      for (const char* note : chord.stab)
        Add(out, {.wave = Wave::Square, .start = at + kEighth, .length = kEighth * 0.8f,
                  .freq = Pitch(note), .gain = 0.05f, .attack = 0.003f, .decay = 0.07f,
                  .duty = 0.5f}, n, loop);
      // Drums: kick on 1 and 3, a light snare on 2 and 4, hats on every eighth.
      if (beat % 2 == 0)
        Add(out, {.wave = Wave::Sine, .start = at, .length = 0.16f, .freq = 130.f, .freqEnd = 45.f,
                  .gain = 0.3f, .attack = 0.001f, .decay = 0.06f}, n, loop);
      else
        Add(out, {.wave = Wave::Noise, .start = at, .length = 0.12f, .gain = 0.18f, .attack = 0.001f,
                  .decay = 0.04f, .lowpass = 5000.f, .highpass = 900.f}, n, loop);
      for (int half = 0; half < 2; ++half)
        Add(out, {.wave = Wave::Noise, .start = at + half * kEighth, .length = 0.04f,
                  .gain = half ? 0.06f : 0.09f, .attack = 0.f, .decay = 0.012f,
                  .highpass = 6000.f}, n, loop);
    }
  }
}

Samples MusicTheme(Noise& n) {
  const std::size_t loop = Frames(kBars * kBar);
  Samples s(loop, 0.f);
  Band(s, n, loop);
  Lead(s, n, loop);
  return s;
}

Samples AmbientCafe(Noise& n) {
  constexpr float kLength = 10.f;
  constexpr float kFade = 0.5f;
  Samples s;
  // The murmur: dark noise whose loudness drifts like a room full of talk.
  Add(s, {.wave = Wave::Noise, .length = kLength + kFade, .gain = 0.5f, .attack = 0.f,
          .tremoloHz = 0.35f, .tremoloDepth = 0.6f, .lowpass = 450.f, .highpass = 90.f}, n);
  Add(s, {.wave = Wave::Noise, .length = kLength + kFade, .gain = 0.35f, .attack = 0.f,
          .tremoloHz = 0.55f, .tremoloDepth = 0.6f, .lowpass = 900.f, .highpass = 250.f}, n);
  // Cups and spoons now and then.
  // The draws in a fixed order (the arguments of one call have none): gain, then pitch.
  for (float at = n.Between(0.3f, 0.9f); at < kLength - 0.3f; at += n.Between(0.6f, 1.8f)) {
    const float gain = n.Between(0.05f, 0.1f);
    const float pitch = n.Between(2200.f, 3600.f);
    Bell(s, n, at, pitch, 0.2f, gain);
  }
  CrossfadeLoop(s, kFade);
  return s;
}

}  // namespace

std::vector<Recipe> LoopRecipes() {
  return {
      {"music_theme", "the cheerful music loop (menu theme, ListMusic playlists)", MusicTheme, 0.7f},
      {"ambient_cafe", "the day scene's room ambience (PlayAmbient at 0.6)", AmbientCafe, 0.5f},
  };
}

}  // namespace synth
