/*
 * Turns note descriptions into samples and finishes them for output. Add does the core work: it
 * makes a wave or noise, filters it, shapes its loudness and sums it into the caller's buffer, so
 * layers build up over repeated calls. CrossfadeLoop can then close a buffer into a loop,
 * Normalize sets its peak and ToPcm converts it to 16 bits. A Noise keeps state between draws, so
 * the order of Add calls affects the random sounds.
 */
#include "Synth.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>

namespace synth {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kClickGuard = 0.008f;

float OnePole(float cutoffHz) {
  return 1.f - std::exp(-2.f * kPi * cutoffHz / kRate);
}

// A square of duty 0.3 swings between 1.4 and -0.6, which averages zero over a cycle. Noise gets
// its values in Add instead.
float Oscillator(Wave wave, float phase, float duty) {
  const float cycle = phase - std::floor(phase);
  switch (wave) {
    case Wave::Sine: return std::sin(2.f * kPi * cycle);
    case Wave::Triangle: return 4.f * std::abs(cycle - 0.5f) - 1.f;
    case Wave::Square: return (cycle < duty ? 1.f : -1.f) + (1.f - 2.f * duty);  // no DC
    case Wave::Saw: return 2.f * cycle - 1.f;
    case Wave::Noise: return 0.f;
  }
  return 0.f;
}

std::uint32_t Fnv1a(std::string_view text) {
  std::uint32_t hash = 2166136261u;
  for (char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 16777619u;
  return hash;
}

}  // namespace

// The seed is a hash of the name, so the same name gives the same random sequence.
Noise::Noise(std::string_view name) : Noise(Fnv1a(name)) {}

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  return static_cast<float>(state_ % 65536u) / 32767.5f - 1.f;
}

std::size_t Frames(float seconds) {
  return static_cast<std::size_t>(std::lround(std::max(0.f, seconds) * kRate));
}

void Add(Samples& out, const Note& note, Noise& noise, std::size_t wrapAt) {
  const std::size_t first = Frames(note.start);
  const std::size_t count = Frames(note.length);
  if (wrapAt == 0 && out.size() < first + count) out.resize(first + count, 0.f);
  // Logarithms make the glide move by equal ratios: 300 to 1000 Hz passes about 548 Hz halfway.
  const float glide = note.freqEnd > 0.f ? std::log(note.freqEnd / note.freq) : 0.f;
  const float cutoffGlide =
      note.lowpass > 0.f && note.lowpassEnd > 0.f ? std::log(note.lowpassEnd / note.lowpass) : 0.f;
  const float highA = note.highpass > 0.f ? OnePole(note.highpass) : 0.f;
  float phase = 0.f;
  float low = 0.f;
  float high = 0.f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / kRate;
    const float progress = count > 1 ? static_cast<float>(i) / static_cast<float>(count - 1) : 0.f;
    float value;
    if (note.wave == Wave::Noise) {
      value = noise.Next();
      if (note.lowpass > 0.f) {
        low += OnePole(note.lowpass * std::exp(cutoffGlide * progress)) * (value - low);
        value = low;
      }
    } else {
      float freq = note.freq * std::exp(glide * progress);
      if (note.vibratoHz > 0.f)
        freq *= 1.f + note.vibratoDepth * std::sin(2.f * kPi * note.vibratoHz * t);
      // Phase is summed, not computed from t, so a changing frequency causes no jumps.
      phase += freq / kRate;
      value = Oscillator(note.wave, phase, note.duty);
    }
    if (highA > 0.f) {
      high += highA * (value - high);
      value -= high;
    }
    float envelope = note.attack > 0.f ? std::min(1.f, t / note.attack) : 1.f;
    if (note.decay > 0.f) envelope *= std::exp(-t / note.decay);
    // The last 8 ms fade to zero, since a decay alone could stop on a click.
    const float left = note.length - t;
    if (left < kClickGuard) envelope *= std::max(0.f, left / kClickGuard);
    if (note.tremoloHz > 0.f)
      envelope *= 1.f - note.tremoloDepth * (0.5f - 0.5f * std::sin(2.f * kPi * note.tremoloHz * t));
    // A tail past the loop's end sounds at its start; out must already hold wrapAt samples.
    std::size_t at = first + i;
    if (wrapAt > 0) at %= wrapAt;
    out[at] += note.gain * envelope * value;
  }
}

// Eb4 is 4 - 1 = 3, six semitones below A4, so about 311 Hz.
float Pitch(std::string_view name) {
  static constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G')
    throw std::invalid_argument("bad note name: " + std::string(name));
  int semitone = kSemitones[name[0] - 'A'];
  std::size_t at = 1;
  if (name[at] == '#' || name[at] == 'b') {
    semitone += name[at] == '#' ? 1 : -1;
    ++at;
  }
  const int octave = std::stoi(std::string(name.substr(at)));
  const int fromA4 = semitone - 9 + (octave - 4) * 12;
  return 440.f * std::pow(2.f, static_cast<float>(fromA4) / 12.f);
}

void Normalize(Samples& samples, float peak) {
  float loudest = 0.f;
  for (float s : samples) loudest = std::max(loudest, std::abs(s));
  // Silence stays as it is, which avoids dividing by zero.
  if (loudest <= 0.f) return;
  for (float& s : samples) s *= peak / loudest;
}

void CrossfadeLoop(Samples& samples, float fade) {
  const std::size_t overlap = std::min(Frames(fade), samples.size() / 2);
  const std::size_t length = samples.size() - overlap;
  // The cut tail fades out under the start, so sample 0 continues from the last kept one.
  for (std::size_t i = 0; i < overlap; ++i) {
    const float in = static_cast<float>(i) / static_cast<float>(overlap);
    samples[i] = samples[i] * in + samples[length + i] * (1.f - in);
  }
  samples.resize(length);
}

std::vector<std::int16_t> ToPcm(const Samples& samples) {
  std::vector<std::int16_t> pcm(samples.size());
  for (std::size_t i = 0; i < samples.size(); ++i)
    pcm[i] = static_cast<std::int16_t>(std::lround(std::clamp(samples[i], -1.f, 1.f) * 32767.f));
  return pcm;
}

}  // namespace synth
