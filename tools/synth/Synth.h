#pragma once
// The sound synthesiser's instruments: plain oscillators and filtered noise shaped by an
// envelope, mixed into a buffer of floats at 22050 Hz. Everything is deterministic: the noise
// comes from a generator seeded by the clip's name, so the same recipe always gives the same
// samples.
#include <cstdint>
#include <string_view>
#include <vector>

namespace synth {

inline constexpr int kRate = 22050;

using Samples = std::vector<float>;

enum class Wave { Sine, Triangle, Square, Saw, Noise };

// xorshift32: the same numbers on every machine.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 0x9E3779B9u) {}
  explicit Noise(std::string_view name);
  // Uniform in [-1, 1].
  float Next();
  // Uniform in [a, b].
  float Between(float a, float b) { return a + (b - a) * (Next() * 0.5f + 0.5f); }

 private:
  std::uint32_t state_;
};

// One sound event. The pitch glides exponentially from `freq` to `freqEnd` over `length`; the
// envelope rises over `attack`, then decays exponentially with time constant `decay` (0: holds),
// and always fades out over the last 8 ms so nothing clicks. Noise passes a one-pole low-pass at
// `lowpass` Hz (gliding to `lowpassEnd`) and a high-pass at `highpass` Hz (0: off).
struct Note {
  Wave wave = Wave::Sine;
  float start = 0.f;   // seconds into the clip
  float length = 0.2f; // seconds
  float freq = 440.f;
  float freqEnd = 0.f;  // 0: no glide
  float gain = 0.5f;
  float attack = 0.005f;
  float decay = 0.f;
  float duty = 0.5f;          // square waves
  float vibratoHz = 0.f;      // pitch wobble
  float vibratoDepth = 0.f;   // fraction of the pitch
  float tremoloHz = 0.f;      // loudness wobble
  float tremoloDepth = 1.f;   // 1: down to silence
  float lowpass = 0.f;
  float lowpassEnd = 0.f;
  float highpass = 0.f;
};

// Mixes `note` into `out`, growing it as needed. With `wrapAt` > 0 the buffer has that fixed
// length and whatever rings past the end is added at the start (seamless loops).
void Add(Samples& out, const Note& note, Noise& noise, std::size_t wrapAt = 0);

// The frequency of a note name such as "C5", "F#4" or "Bb3" (A4 = 440 Hz).
float Pitch(std::string_view name);

// Seconds to a sample count at kRate.
std::size_t Frames(float seconds);

// Scales the buffer so that its loudest sample is `peak`.
void Normalize(Samples& samples, float peak);

// Folds the last `fade` seconds of `samples` over its start with a cross-fade and cuts them off,
// so the result loops without a seam.
void CrossfadeLoop(Samples& samples, float fade);

// 16-bit samples, clipped.
std::vector<std::int16_t> ToPcm(const Samples& samples);

}  // namespace synth
