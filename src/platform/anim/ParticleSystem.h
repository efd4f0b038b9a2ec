#pragma once
// ParticleSystem: emits, moves and draws many small sprites (confetti, coins, sparks, smoke).
//
// Playing: Play starts a cycle of `duration` seconds. While playing, `burstCount` particles come
// out at the start of every cycle and `emissionRate` per second through it (exactly
// floor(seconds into the cycle * rate) by any time, whatever the frame lengths). A looping system
// starts the next cycle at once; a system that does not loop stops emitting at the end of its
// cycle, and stops playing when its last particle has died. Stop ends the playing and the
// emission at once (the live particles play out, or are cleared with StopEmittingAndClear), so a
// later Play starts a new cycle. At most `maxParticles` live at once: emission beyond that is
// dropped.
//
// Each new particle starts at the system (within `emitRadius` of it) with start values drawn
// uniformly from their ranges [x, y] through engine::Random (a seeded run repeats exactly):
// lifetime, speed, size, a colour between `startColor` and `startColor2`, and a direction in
// `emitAngle` (degrees counter-clockwise from +x, turned with the object's world rotation).
//
// Every frame, in the animation phase, each enabled system on an active object steps by the
// frame's game time (real time with `useUnscaledTime`): particles age by it and die when their
// remaining lifetime reaches 0, the living gain `gravity` * dt in velocity and then move by
// velocity * dt, and then the new particles are emitted (they move from the next step on).
// Simulate steps a system by hand, and then holds it: the frame's own step leaves it alone
// until Play or Stop.
//
// Particle positions are relative to the system's world position (the object's rotation and
// scale do not apply to them); the live list can be read and written back (GetParticles /
// SetParticles), which is how effects steer their particles. Drawing (Renderer.h): in the
// rendering phase each live particle is one command on the system's sorting layer and order,
// `sprite` tinted with the particle's colour, `size` world units high (its width keeps the
// sprite's proportions); without a sprite, a square of that colour.
//
// Becoming active with `playOnAwake` starts it afresh; becoming inactive (or disabled) stops it
// and clears its particles.
#include <vector>

#include "platform/Color.h"
#include "platform/Renderer.h"
#include "platform/Sprite.h"
#include "platform/Vec.h"

namespace engine {

struct Particle {
  Vec3 position;                  // relative to the system's world position
  Vec3 velocity;                  // world units per second
  Color color;
  float size = 1.f;               // world units
  float remainingLifetime = 0.f;  // seconds; the particle dies when it reaches 0
  float startLifetime = 0.f;      // seconds it was given when it came out
};

enum class ParticleSystemStopBehavior { StopEmittingAndClear = 0, StopEmitting = 1 };

class ParticleSystem final : public Renderer {
 public:
  bool playOnAwake = true;
  bool looping = true;
  float duration = 5.f;  // seconds of one cycle
  bool useUnscaledTime = false;
  int maxParticles = 1000;
  float emissionRate = 10.f;  // particles per second
  int burstCount = 0;         // particles at the start of every cycle
  Vec2 startLifetime{5.f, 5.f};
  Vec2 startSpeed{5.f, 5.f};
  Vec2 startSize{1.f, 1.f};
  Color startColor = Color::White();
  Color startColor2 = Color::White();
  Vec2 emitAngle{0.f, 360.f};
  float emitRadius = 0.f;
  Vec2 gravity{0.f, 0.f};  // world units per second per second
  SpritePtr sprite;

  // The calls with `withChildren` also reach every system on the active objects beneath.
  // Play: starts a new cycle (no effect while already playing); the burst comes with the next
  // step.
  void Play(bool withChildren = true);
  void Stop(bool withChildren = true,
            ParticleSystemStopBehavior behavior = ParticleSystemStopBehavior::StopEmitting);
  // Removes every live particle; playing goes on.
  void Clear(bool withChildren = true);
  // Steps by `seconds` now (after Clear and a new Play when `restart`), then holds the system.
  void Simulate(float seconds, bool withChildren = true, bool restart = true);
  // Emits `count` particles now, playing or not.
  void Emit(int count);

  // From Play until Stop (or, not looping, until the cycle is over and has played out).
  bool isPlaying() const { return playing_; }
  bool isEmitting() const { return emitting_; }
  // Seconds into the current cycle.
  float time() const { return static_cast<float>(time_); }
  int particleCount() const { return static_cast<int>(particles_.size()); }
  // A copy of the live particles, oldest first.
  std::vector<Particle> GetParticles() const { return particles_; }
  // The same into `out`, in its own room.
  void GetParticles(std::vector<Particle>& out) const { out.assign(particles_.begin(), particles_.end()); }
  // Replaces the live particles (the first maxParticles of them), in the live list's own room.
  void SetParticles(const std::vector<Particle>& particles);

  void Draw(std::vector<DrawCommand>& out) const override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  static void StepAll();
  // Every system this call reaches: this one and, when asked, the ones beneath it, into `out`.
  void Reached(bool withChildren, std::vector<ParticleSystem*>& out);
  void Restart();
  void Advance(float seconds);
  Particle NewParticle() const;

  std::vector<Particle> particles_;
  bool playing_ = false;
  bool emitting_ = false;
  bool held_ = false;         // stepped by Simulate only
  bool burstDue_ = false;     // the cycle's burst has not come out yet
  double time_ = 0.0;         // seconds into the cycle
};

}  // namespace engine
