/*
 * Runs the whole effect as one routine: Start reserves the buffers and launches Fly, which lets
 * the particle system emit, then takes over its particles and moves them by hand. Three vectors
 * share one index, so entry i of each describes the same coin. `IsPay` is read once, at the
 * beginning of Fly, so it must be set before the first frame.
 */
#include "day/statistics/CoinsParticle.h"

#include <algorithm>
#include <cstdint>

#include "day/GameProcessUI.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/Random.h"
#include "platform/Time.h"

ENGINE_COMPONENT(CoinsParticle) {
  type.Field("_particleSystem", &CoinsParticle::_particleSystem)
      .Field("Point", &CoinsParticle::Point)
      .Field("IsPay", &CoinsParticle::IsPay);
}

namespace {

// White with the alpha of `share` (0..1) as a byte, as the coins' colours are stored.
engine::Color FadedWhite(float share) {
  const float clamped = std::clamp(share, 0.f, 1.f);
  const auto alpha = static_cast<std::uint8_t>(clamped * 255.f);
  return {1.f, 1.f, 1.f, static_cast<float>(alpha) / 255.f};
}

}  // namespace

void CoinsParticle::Awake() { _particleSystem = GetComponent<engine::ParticleSystem>(); }

void CoinsParticle::Start() {
  if (_particleSystem) {
    const auto most = static_cast<std::size_t>(std::max(kPayCoins, kBinCoins));
    _coins.reserve(most);
    _flight.reserve(most);
    _start.reserve(most);
    StartRoutine(Fly());
    return;
  }
  engine::Log::Warning("CoinsParticle: no particle system on " + gameObject()->path());
  engine::Destroy(gameObject());
}

engine::Routine CoinsParticle::Fly() {
  _particleSystem->maxParticles = IsPay ? kPayCoins : kBinCoins;
  if (!_particleSystem->isPlaying()) _particleSystem->Play();
  co_await engine::WaitRealSeconds(kHoldSeconds);
  // The system may have gone during the wait, so the reference is tested after each resume before
  // it is used.
  if (!_particleSystem) co_return;

  _particleSystem->Stop(true, engine::ParticleSystemStopBehavior::StopEmitting);
  std::vector<engine::Particle>& coins = _coins;
  std::vector<float>& flight = _flight;
  std::vector<engine::Vec3>& start = _start;
  _particleSystem->GetParticles(coins);
  flight.clear();
  start.clear();
  for (engine::Particle& coin : coins) {
    flight.push_back(engine::Random::Range(kMinFlight, kMaxFlight));
    start.push_back(coin.position);
    coin.velocity = {};
    // Alive for the whole flight: the system ages them by one frame between write-backs.
    coin.remainingLifetime = coin.startLifetime = flight.back();
  }

  float timer = kFlightSeconds;
  while (true) {
    timer -= engine::Time::deltaTime();
    const engine::Vec3 target = Point - gameObject()->position();
    for (std::size_t i = 0; i < coins.size(); ++i) {
      // Coins with shorter flights leave later, so all arrive together. A coin with flight 0.5
      // waits until the timer reaches 0.5; at 0.25 its share is 0.5 and its alpha byte 127; at 0
      // its share is 1.
      if (flight[i] < timer) continue;
      const float share = std::clamp((flight[i] - timer) / flight[i], 0.f, 1.f);
      coins[i].position = start[i] + (target - start[i]) * share;
      coins[i].color = FadedWhite(timer / flight[i]);
    }
    _particleSystem->SetParticles(coins);
    // Tested after the write-back, so the last positions, with every share clamped to 1, still
    // reach the system.
    if (timer <= 0.f) break;
    co_await engine::WaitFrame();
    if (!_particleSystem) co_return;
  }

  if (GameProcessUI* screen = GameProcessUI::Find()) screen->UpdateCoins();
  _particleSystem->Clear();
  engine::Destroy(gameObject());
}
