#pragma once
// CoinsParticle: the flying coins of a payment (to the coin counter) or of a trash-can charge
// (from the counter to the can). The day statistics copy a template with a particle system,
// place the copy where the coins come from and set `Point`, where they go; the copy then runs by
// itself from its first frame and destroys itself when the coins have arrived.
//
//   1. at most 20 live coins for a payment (`IsPay`), 4 for a charge; the system plays;
//   2. one second of real time;
//   3. emission stops; each live coin gets a flight time drawn in [0.4, 1] s and keeps its
//      position as its start (its own motion stops); a timer starts at 1 s;
//   4. every frame the timer loses the frame time; a coin whose flight time is at least the
//      timer moves to start + (Point - the effect's position - start) x clamp01((flight -
//      timer) / flight) and turns white with alpha timer / flight (as a byte); every coin
//      arrives as the timer runs out;
//   5. then the day screen's coin counter is refreshed (GameProcessUI::UpdateCoins), the coins
//      are cleared and the effect's object is destroyed.
// Without a particle system on its object the effect only warns and destroys itself.
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"
#include "platform/anim/ParticleSystem.h"

class CoinsParticle : public engine::Component {
 public:
  static constexpr int kPayCoins = 20;
  static constexpr int kBinCoins = 4;
  static constexpr float kHoldSeconds = 1.f;
  static constexpr float kFlightSeconds = 1.f;
  static constexpr float kMinFlight = 0.4f;
  static constexpr float kMaxFlight = 1.f;

  engine::Ref<engine::ParticleSystem> _particleSystem;
  // World position the coins fly to.
  engine::Vec3 Point{};
  // A payment (true) or a trash-can charge (false).
  bool IsPay = true;

 protected:
  void Awake() override;
  void Start() override;

 private:
  engine::Routine Fly();

  // The coins in flight, their flight times and where each started; room made when the effect
  // is made, so that the flight allocates nothing.
  std::vector<engine::Particle> _coins;
  std::vector<float> _flight;
  std::vector<engine::Vec3> _start;
};
