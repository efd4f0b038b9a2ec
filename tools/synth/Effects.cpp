// The one-shot effects: short, bright and friendly, each built from a few notes.
#include <string>

#include "Recipes.h"

namespace synth {
namespace {

// Synthesizes the game's short sound effects, each as a buffer of samples layered from a few
// notes. A recipe function starts with an empty buffer, or with one from a shared shape such as
// Swoosh, Arpeggio or Meow, and places further notes in it by start time in seconds. One Noise
// generator is passed through all the steps of a recipe, so the order of the random draws is part
// of the sound. EffectRecipes pairs the functions with their names and uses, and leaves calling
// them to its caller.
Samples ButtonClick(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Sine, .length = 0.05f, .freq = 1400.f, .freqEnd = 900.f, .gain = 0.8f,
          .attack = 0.001f, .decay = 0.015f}, n);
  // A 10 ms burst of high noise over the start of the falling tone gives the click its hard edge.
  Add(s, {.wave = Wave::Noise, .length = 0.01f, .gain = 0.3f, .attack = 0.f, .highpass = 3000.f}, n);
  return s;
}

Samples ToggleClick(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Sine, .length = 0.04f, .freq = 900.f, .gain = 0.7f, .attack = 0.001f,
          .decay = 0.012f}, n);
  // Starts 5 ms after the first tone ends, at one and a half times its pitch, so the two are heard
  // as separate ticks going up.
  Add(s, {.wave = Wave::Sine, .start = 0.045f, .length = 0.05f, .freq = 1350.f, .gain = 0.7f,
          .attack = 0.001f, .decay = 0.015f}, n);
  return s;
}

Samples ButtonPop(Noise& n) {
  Samples s;
  // The pop comes from the fast upward glide, more than threefold in a tenth of a second.
  Add(s, {.wave = Wave::Sine, .length = 0.1f, .freq = 300.f, .freqEnd = 1000.f, .gain = 0.8f,
          .attack = 0.002f, .decay = 0.04f}, n);
  return s;
}

// Noise through a moving lowpass (from, to) with a quiet sine gliding beneath it (toneFrom,
// toneTo). Attack and decay are fractions of the length, so the shape stays the same at any
// duration: at 0.25 s the noise has an attack of 0.1 s and a decay of 0.125 s. Cutoffs that rise
// sound like opening, cutoffs that fall like closing.
Samples Swoosh(Noise& n, float length, float from, float to, float toneFrom, float toneTo) {
  Samples s;
  Add(s, {.wave = Wave::Noise, .length = length, .gain = 0.9f, .attack = length * 0.4f,
          .decay = length * 0.5f, .lowpass = from, .lowpassEnd = to, .highpass = 150.f}, n);
  Add(s, {.wave = Wave::Sine, .length = length, .freq = toneFrom, .freqEnd = toneTo, .gain = 0.25f,
          .attack = length * 0.3f, .decay = length * 0.4f}, n);
  return s;
}

Samples WindowShow(Noise& n) { return Swoosh(n, 0.25f, 600.f, 4000.f, 500.f, 1000.f); }
// The filter sweep of WindowShow run backwards, 4000 down to 600, so the two sounds are heard as a
// pair.
Samples WindowClose(Noise& n) { return Swoosh(n, 0.22f, 4000.f, 600.f, 900.f, 450.f); }
Samples MenuSwipe(Noise& n) { return Swoosh(n, 0.2f, 1500.f, 3000.f, 700.f, 800.f); }

Samples CurtainOpen(Noise& n) {
  Samples s = Swoosh(n, 0.7f, 300.f, 3000.f, 260.f, 520.f);
  // Both bells start before the 0.7 s swoosh is over and ring on after it, the second until about
  // 1.22 s, so the buffer ends up longer than the swoosh.
  Bell(s, n, 0.55f, Pitch("G5"), 0.5f, 0.25f);
  Bell(s, n, 0.62f, Pitch("C6"), 0.6f, 0.25f);
  return s;
}

Samples CurtainClose(Noise& n) {
  Samples s = Swoosh(n, 0.7f, 3000.f, 300.f, 520.f, 200.f);
  // A low thud dropping one octave, timed to land as the swoosh dies away.
  Add(s, {.wave = Wave::Sine, .start = 0.62f, .length = 0.25f, .freq = 110.f, .freqEnd = 55.f,
          .gain = 0.9f, .attack = 0.002f, .decay = 0.08f}, n);
  return s;
}

Samples GriddleSizzle(Noise& n) {
  Samples s;
  // The 23 Hz tremolo is too fast to hear as separate pulses and roughens the steady hiss into a
  // sizzle.
  Add(s, {.wave = Wave::Noise, .length = 1.2f, .gain = 0.5f, .attack = 0.05f, .decay = 0.9f,
          .tremoloHz = 23.f, .tremoloDepth = 0.5f, .lowpass = 7000.f, .highpass = 1800.f}, n);
  for (int i = 0; i < 14; ++i) {  // fat popping
    // The time is drawn before the gain of the same pop. Swapping the draws, or adding one,
    // changes every pop after it. The latest pop ends near 1.015 s, inside the 1.2 s hiss.
    const float at = n.Between(0.f, 1.0f);
    Add(s, {.wave = Wave::Noise, .start = at, .length = 0.015f, .gain = n.Between(0.3f, 0.6f),
            .attack = 0.f, .highpass = 2500.f}, n);
  }
  return s;
}

Samples GriddleReady(Noise& n) {
  Samples s;
  Bell(s, n, 0.f, Pitch("E6"), 0.6f, 0.6f);
  Bell(s, n, 0.12f, Pitch("A6"), 0.7f, 0.5f);
  return s;
}

Samples GriddleWarning(Noise& n) {
  Samples s;
  // Beeps start at 0, 0.16 and 0.32 s and last 0.1 s, which leaves 0.06 s of silence between them.
  // A length of 0.16 s or more would run them together.
  for (int i = 0; i < 3; ++i)
    Add(s, {.wave = Wave::Square, .start = i * 0.16f, .length = 0.1f, .freq = 880.f, .gain = 0.35f,
            .attack = 0.003f, .duty = 0.3f}, n);
  return s;
}

Samples Burn(Noise& n) {
  Samples s;
  // The tone falls an octave while the noise below loses its highs (2000 down to 400), so both
  // layers sink together.
  Add(s, {.wave = Wave::Saw, .length = 0.6f, .freq = 140.f, .freqEnd = 70.f, .gain = 0.35f,
          .attack = 0.01f, .decay = 0.3f}, n);
  Add(s, {.wave = Wave::Noise, .length = 0.6f, .gain = 0.5f, .attack = 0.02f, .decay = 0.25f,
          .lowpass = 2000.f, .lowpassEnd = 400.f}, n);
  return s;
}

Samples CoffeeBrew(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Noise, .length = 1.5f, .gain = 0.5f, .attack = 0.1f, .tremoloHz = 6.f,
          .lowpass = 900.f}, n);
  for (int i = 0; i < 16; ++i) {  // bubbles
    const float at = n.Between(0.05f, 1.3f);
    // Kept in a variable because the glide's end depends on it: a bubble at 500 Hz rises to 900
    // Hz. The latest one ends at 1.36 s, before the 1.5 s noise bed does.
    const float pitch = n.Between(350.f, 700.f);
    Add(s, {.wave = Wave::Sine, .start = at, .length = 0.06f, .freq = pitch, .freqEnd = pitch * 1.8f,
            .gain = 0.3f, .attack = 0.005f, .decay = 0.02f}, n);
  }
  return s;
}

Samples MixerBlend(Noise& n) {
  Samples s;
  // The vibrato here and the tremolo of the noise below both run at 9 Hz, so the two layers pulse
  // as one motor. Change them together.
  Add(s, {.wave = Wave::Saw, .length = 1.2f, .freq = 150.f, .freqEnd = 190.f, .gain = 0.25f,
          .attack = 0.08f, .vibratoHz = 9.f, .vibratoDepth = 0.03f}, n);
  Add(s, {.wave = Wave::Noise, .length = 1.2f, .gain = 0.35f, .attack = 0.08f, .tremoloHz = 9.f,
          .lowpass = 2500.f, .highpass = 300.f}, n);
  return s;
}

Samples PlatePut(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Noise, .length = 0.02f, .gain = 0.5f, .attack = 0.f, .lowpass = 5000.f}, n);
  Add(s, {.wave = Wave::Sine, .length = 0.09f, .freq = 720.f, .gain = 0.5f, .attack = 0.001f,
          .decay = 0.025f}, n);
  return s;
}

Samples Arpeggio(Noise& n, std::initializer_list<const char*> notes, float step, Wave wave) {
  Samples s;
  float at = 0.f;
  for (const char* note : notes) {
    Add(s, {.wave = wave, .start = at, .length = step * 2.5f, .freq = Pitch(note), .gain = 0.4f,
            .attack = 0.004f, .decay = step * 1.2f}, n);
    at += step;
  }
  return s;
}

Samples StorageRecharge(Noise& n) {
  return Arpeggio(n, {"C5", "E5", "G5", "C6"}, 0.08f, Wave::Triangle);
}

Samples TrashBin(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Sine, .length = 0.25f, .freq = 130.f, .freqEnd = 60.f, .gain = 0.9f,
          .attack = 0.002f, .decay = 0.08f}, n);
  // Rattling debris after the thud, each hit quieter: gains 0.4, 0.34, 0.28, 0.22 and 0.16. The
  // formula holds for seven hits at most; an eighth would get a negative gain.
  for (int i = 0; i < 5; ++i)
    Add(s, {.wave = Wave::Noise, .start = 0.05f + i * 0.05f, .length = 0.03f, .gain = 0.4f - i * 0.06f,
            .attack = 0.f, .lowpass = 3000.f, .highpass = 800.f}, n);
  return s;
}

Samples Coins(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Square, .length = 0.08f, .freq = Pitch("B5"), .gain = 0.3f,
          .attack = 0.002f, .duty = 0.25f}, n);
  // Starts exactly where the first note ends, so the pitch jumps with no gap, and rings much
  // longer.
  Add(s, {.wave = Wave::Square, .start = 0.08f, .length = 0.35f, .freq = Pitch("E6"), .gain = 0.3f,
          .attack = 0.002f, .decay = 0.12f, .duty = 0.25f}, n);
  return s;
}

Samples CustomerStartPay(Noise& n) {
  Samples s;
  Bell(s, n, 0.f, Pitch("G5"), 0.35f, 0.5f);
  Bell(s, n, 0.1f, Pitch("D6"), 0.45f, 0.5f);
  return s;
}

Samples ServeOk(Noise& n) { return Arpeggio(n, {"C6", "G6"}, 0.07f, Wave::Triangle); }
Samples CustomerHappy(Noise& n) { return Arpeggio(n, {"E5", "G5", "C6", "E6"}, 0.06f, Wave::Sine); }

Samples CustomerAngry(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Square, .length = 0.22f, .freq = 330.f, .freqEnd = 300.f, .gain = 0.3f,
          .attack = 0.01f, .duty = 0.4f, .vibratoHz = 12.f, .vibratoDepth = 0.02f}, n);
  // Lower, longer and falling further than the first buzz, after a gap of 0.02 s: two sinking
  // grunts.
  Add(s, {.wave = Wave::Square, .start = 0.24f, .length = 0.35f, .freq = 260.f, .freqEnd = 200.f,
          .gain = 0.3f, .attack = 0.01f, .decay = 0.2f, .duty = 0.4f, .vibratoHz = 12.f,
          .vibratoDepth = 0.03f}, n);
  return s;
}

// Notes start 0.18 s apart but last 0.22 s, so neighbours overlap by 0.04 s and the line sounds
// slurred. Three notes end at 0.58 s.
Samples Tuba(Noise& n, std::initializer_list<const char*> notes) {
  Samples s;
  float at = 0.f;
  for (const char* note : notes) {
    Add(s, {.wave = Wave::Saw, .start = at, .length = 0.22f, .freq = Pitch(note), .gain = 0.35f,
            .attack = 0.02f, .decay = 0.15f, .vibratoHz = 5.f, .vibratoDepth = 0.01f}, n);
    at += 0.18f;
  }
  return s;
}

Samples BumEnter(Noise& n) { return Tuba(n, {"G2", "C3"}); }
Samples BumExit(Noise& n) { return Tuba(n, {"C3", "G2", "C2"}); }

Samples Meow(Noise& n, float from, float peak, float to, float length) {
  Samples s;
  Add(s, {.wave = Wave::Triangle, .length = length * 0.4f, .freq = from, .freqEnd = peak,
          .gain = 0.45f, .attack = 0.03f, .vibratoHz = 7.f, .vibratoDepth = 0.015f}, n);
  Add(s, {.wave = Wave::Triangle, .start = length * 0.4f - 0.01f, .length = length * 0.6f,
          .freq = peak, .freqEnd = to, .gain = 0.45f, .attack = 0.01f, .decay = length * 0.5f,
          .vibratoHz = 7.f, .vibratoDepth = 0.015f}, n);
  return s;
}

Samples CatEnter(Noise& n) { return Meow(n, 500.f, 820.f, 460.f, 0.5f); }
Samples CatExit(Noise& n) { return Meow(n, 700.f, 760.f, 380.f, 0.35f); }

Samples CatHappy(Noise& n) {
  Samples s;
  // Noise kept below 300 Hz and pulsed 25 times a second is heard as a purr.
  Add(s, {.wave = Wave::Noise, .length = 0.5f, .gain = 0.5f, .attack = 0.05f, .decay = 0.3f,
          .tremoloHz = 25.f, .lowpass = 300.f}, n);
  Samples meow = Meow(n, 600.f, 950.f, 900.f, 0.35f);
  // The meow is mixed in 0.3 s late, so the buffer must first reach its end, or the loop would
  // write past it. Taking the larger size keeps the purr from being cut off, and the added samples
  // are silent.
  s.resize(std::max(s.size(), Frames(0.3f) + meow.size()), 0.f);
  for (std::size_t i = 0; i < meow.size(); ++i) s[Frames(0.3f) + i] += meow[i];
  return s;
}

Samples CatAngry(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Noise, .length = 0.5f, .gain = 0.7f, .attack = 0.02f, .decay = 0.3f,
          .highpass = 3500.f}, n);
  return s;
}

// Chirps start 0.09 s apart and last 0.07 s, leaving a short gap after each. A `to` above `from`
// chirps upwards (BirdEnter), one below it downwards (BirdExit). A count of zero gives an empty
// buffer.
Samples Chirps(Noise& n, int count, float from, float to) {
  Samples s;
  for (int i = 0; i < count; ++i)
    Add(s, {.wave = Wave::Sine, .start = i * 0.09f, .length = 0.07f, .freq = from, .freqEnd = to,
            .gain = 0.45f, .attack = 0.003f, .decay = 0.03f}, n);
  return s;
}

Samples BirdEnter(Noise& n) { return Chirps(n, 3, 2200.f, 3300.f); }

Samples BirdExit(Noise& n) {
  Samples s = Chirps(n, 2, 3000.f, 2000.f);
  // The flaps begin at 0.2 s, just after the second chirp ends at 0.16 s.
  for (int i = 0; i < 4; ++i)  // wing flaps
    Add(s, {.wave = Wave::Noise, .start = 0.2f + i * 0.07f, .length = 0.05f, .gain = 0.4f,
            .attack = 0.01f, .decay = 0.02f, .lowpass = 1200.f}, n);
  return s;
}

Samples SpiderEnter(Noise& n) {
  // Four notes, each a semitone below the last: a creeping descent.
  return Arpeggio(n, {"E4", "Eb4", "D4", "Db4"}, 0.1f, Wave::Triangle);
}

Samples SpiderExit(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Sine, .length = 0.15f, .freq = 400.f, .freqEnd = 1600.f, .gain = 0.6f,
          .attack = 0.003f, .decay = 0.06f}, n);
  return s;
}

Samples SpiderDrop(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Sine, .length = 0.5f, .freq = 1500.f, .freqEnd = 300.f, .gain = 0.5f,
          .attack = 0.01f, .decay = 0.35f}, n);
  return s;
}

Samples SpiderTap(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Noise, .length = 0.025f, .gain = 0.6f, .attack = 0.f, .highpass = 2000.f}, n);
  Add(s, {.wave = Wave::Sine, .length = 0.04f, .freq = 1800.f, .gain = 0.3f, .attack = 0.001f,
          .decay = 0.01f}, n);
  return s;
}

// Scatters short bells at random pitches, not tuned to notes. Starts fall in the first 70% of
// `length`, and each bell lasts 0.25 s whatever the length is: at 0.8 s the latest can start at
// 0.56 s and end at 0.81 s. So `length` is a guide, not a hard limit.
Samples Sparkles(Noise& n, int count, float length) {
  Samples s;
  // The draws in a fixed order (the arguments of one call have none): pitch, then time.
  for (int i = 0; i < count; ++i) {
    const float pitch = n.Between(2000.f, 4200.f);
    const float at = n.Between(0.f, length * 0.7f);
    Bell(s, n, at, pitch, 0.25f, 0.2f);
  }
  return s;
}

Samples Confetti(Noise& n) {
  Samples s;
  Add(s, {.wave = Wave::Noise, .length = 0.25f, .gain = 0.8f, .attack = 0.002f, .decay = 0.06f,
          .lowpass = 6000.f, .highpass = 400.f}, n);
  Samples sparkle = Sparkles(n, 18, 0.8f);
  // The sparkles outlast the burst, so the buffer grows before they are added from its start.
  s.resize(std::max(s.size(), sparkle.size()), 0.f);
  for (std::size_t i = 0; i < sparkle.size(); ++i) s[i] += sparkle[i];
  return s;
}

// The three stars differ only in pitch; C6, E6 and G6 in turn spell out a major chord.
Samples Star(Noise& n, const char* note) {
  Samples s;
  Bell(s, n, 0.f, Pitch(note), 0.7f, 0.6f);
  return s;
}

Samples Star1(Noise& n) { return Star(n, "C6"); }
Samples Star2(Noise& n) { return Star(n, "E6"); }
Samples Star3(Noise& n) { return Star(n, "G6"); }

Samples LevelUp(Noise& n) {
  Samples s = Arpeggio(n, {"C5", "E5", "G5", "C6"}, 0.1f, Wave::Square);
  // The same four notes again, now all at once from 0.4 s, one step after the last arpeggio note
  // starts. Four gains of 0.25 add up to at most 1 for the chord.
  for (const char* note : {"C5", "E5", "G5", "C6"})
    Add(s, {.wave = Wave::Triangle, .start = 0.4f, .length = 0.7f, .freq = Pitch(note), .gain = 0.25f,
            .attack = 0.01f, .decay = 0.35f}, n);
  return s;
}

Samples NewFoodGlow(Noise& n) {
  Samples s = Sparkles(n, 12, 0.8f);
  // Climbs one octave over the same 0.8 s as the sparkles, with a slow attack so that it swells in
  // beneath them.
  Add(s, {.wave = Wave::Sine, .length = 0.8f, .freq = Pitch("C6"), .freqEnd = Pitch("C7"),
          .gain = 0.2f, .attack = 0.2f, .decay = 0.4f, .tremoloHz = 12.f}, n);
  return s;
}

Samples AchievementGet(Noise& n) {
  Samples s;
  Bell(s, n, 0.f, Pitch("G5"), 0.5f, 0.45f);
  Bell(s, n, 0.1f, Pitch("C6"), 0.5f, 0.45f);
  Bell(s, n, 0.2f, Pitch("E6"), 0.8f, 0.5f);
  return s;
}

}  // namespace

void Bell(Samples& out, Noise& noise, float start, float freq, float length, float gain,
          std::size_t wrapAt) {
  const float decay = length / 3.f;
  Add(out, {.wave = Wave::Sine, .start = start, .length = length, .freq = freq, .gain = gain,
            .attack = 0.002f, .decay = decay}, noise, wrapAt);
  Add(out, {.wave = Wave::Sine, .start = start, .length = length, .freq = freq * 2.76f,
            .gain = gain * 0.3f, .attack = 0.002f, .decay = decay * 0.5f}, noise, wrapAt);
  Add(out, {.wave = Wave::Sine, .start = start, .length = length, .freq = freq * 5.4f,
            .gain = gain * 0.1f, .attack = 0.001f, .decay = decay * 0.25f}, noise, wrapAt);
}

// Only refers to the functions; no sound is made by building this list. An entry's function takes
// nothing but the Noise, so a shape with more parameters needs a small wrapper, as Star1 is for
// Star. A new effect is not listed until it has a row here.
std::vector<Recipe> EffectRecipes() {
  return {
      {"button_click", "any button (PlaySoundOnClickButton)", ButtonClick, 0.6f},
      {"toggle_click", "any toggle (PlaySoundOnClickToggle)", ToggleClick, 0.6f},
      {"button_pop", "a results-window button popping in (EndDay btnPop)", ButtonPop, 0.7f},
      {"window_show", "a window opening (Window _soundShow)", WindowShow, 0.6f},
      {"window_close", "a window closing (Window _soundClose)", WindowClose, 0.6f},
      {"curtain_open", "the scene curtain opening (SceneSwitcher _soundOpen)", CurtainOpen, 0.7f},
      {"curtain_close", "the scene curtain closing (SceneSwitcher _soundClose)", CurtainClose, 0.7f},
      {"menu_swipe", "the cafe carousel letting go (MainUI _sound)", MenuSwipe, 0.5f},
      {"griddle_sizzle", "cooking starts on a griddle unit (_startWork)", GriddleSizzle, 0.6f},
      {"griddle_ready", "the food on the griddle is cooked (_endWork)", GriddleReady, 0.7f},
      {"griddle_warning", "two seconds before the food burns (_startBurn)", GriddleWarning, 0.6f},
      {"burn", "food burnt to garbage", Burn, 0.6f},
      {"coffee_brew", "the coffee machine starts brewing (_startWork)", CoffeeBrew, 0.6f},
      {"mixer_blend", "the mixer starts mixing (_startWork)", MixerBlend, 0.6f},
      {"plate_put", "a base or filling put on a plate (_putIn)", PlatePut, 0.7f},
      {"storage_recharge", "a storage refill starts (_soundStartRecharge)", StorageRecharge, 0.6f},
      {"trash_bin", "something thrown in the trash can (_soundTrash)", TrashBin, 0.7f},
      {"coins", "a customer has paid (_soundEndPay)", Coins, 0.6f},
      {"customer_start_pay", "a customer wants to pay (_soundStartPay)", CustomerStartPay, 0.6f},
      {"serve_ok", "a dish accepted by a customer (_soundOk)", ServeOk, 0.6f},
      {"customer_happy", "a delighted customer", CustomerHappy, 0.6f},
      {"customer_angry", "a dish refused or patience lost (_soundNotOk)", CustomerAngry, 0.6f},
      {"bum_enter", "the bum arrives (_soundEnter)", BumEnter, 0.6f},
      {"bum_exit", "the bum leaves (_soundExit)", BumExit, 0.6f},
      {"cat_enter", "the cat arrives (_soundEnter)", CatEnter, 0.6f},
      {"cat_exit", "the cat leaves (_soundExit)", CatExit, 0.6f},
      {"cat_happy", "the cat is fed (_soundGood)", CatHappy, 0.6f},
      {"cat_angry", "the cat refuses a dish (_soundBad)", CatAngry, 0.5f},
      {"bird_enter", "the bird arrives (_soundEnter)", BirdEnter, 0.6f},
      {"bird_exit", "the bird is tapped away (_soundExit)", BirdExit, 0.6f},
      {"spider_enter", "the spider arrives (_soundEnter)", SpiderEnter, 0.6f},
      {"spider_exit", "the spider is sent away (_soundExit)", SpiderExit, 0.6f},
      {"spider_drop", "the spider drops onto a plate (_soundDrop)", SpiderDrop, 0.6f},
      {"spider_tap", "any tap on the spider (_nonActive)", SpiderTap, 0.6f},
      {"confetti", "confetti in the results window (EndDay _fire)", Confetti, 0.7f},
      {"star_1", "first number step of the results (EndDay b1)", Star1, 0.6f},
      {"star_2", "second number step of the results (EndDay b2)", Star2, 0.6f},
      {"star_3", "third number step of the results (EndDay b3)", Star3, 0.6f},
      {"level_up", "the cafe's level rises", LevelUp, 0.6f},
      {"new_food_glow", "a newly unlocked ingredient is shown (_soundGlow)", NewFoodGlow, 0.6f},
      {"achievement_get", "an achievement reward collected (_soundGetAchiv)", AchievementGet, 0.6f},
  };
}

}  // namespace synth
