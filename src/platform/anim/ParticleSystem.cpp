/*
 * Runs the particle systems from one shared frame hook. OnEnable puts a system on the running
 * list, StepAll walks a snapshot of that list every frame, and Advance ages, moves and then emits
 * particles, which Draw turns into draw commands. Play, Stop, Clear and Simulate first collect the
 * systems they reach and then change their flags. Emission depends on emitting_ alone, so a
 * stopped system still has its remaining particles stepped, while held_ keeps the frame step away
 * altogether.
 */
#include "platform/anim/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ComponentRegistry.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/LentList.h"
#include "platform/Lifecycle.h"
#include "platform/Random.h"
#include "platform/Time.h"
#include "platform/anim/LiveList.h"

namespace engine {
namespace {

LiveList<ParticleSystem>& Running() {
  static LiveList<ParticleSystem> list;
  return list;
}

// A cycle shorter than this counts as this long, so that a looping step always ends.
constexpr double kShortestCycle = 1e-3;
// Cycles one step may run through (a long hitch on a very short cycle).
constexpr int kMostCyclesPerStep = 1000;

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

// Unit vector in the XY plane, counter-clockwise from +x: 90 degrees gives (0, 1) up to rounding.
Vec3 Direction(float degrees) {
  const float radians = degrees * std::numbers::pi_v<float> / 180.f;
  return {std::cos(radians), std::sin(radians), 0.f};
}

}  // namespace

void ParticleSystem::Awake() {
  Renderer::Awake();
  // Room made with the system (up to a few hundred: the default limit is far above what effects use).
  constexpr int kRoomAtMost = 256;
  particles_.reserve(static_cast<std::size_t>(std::clamp(maxParticles, 0, kRoomAtMost)));
}

void ParticleSystem::OnEnable() {
  // The static registers the hook once for all systems, when the first of them is enabled.
  static const int hook = Engine::AddFrameHook(Engine::Phase::Animation, &ParticleSystem::StepAll);
  (void)hook;
  Running().Add(this);
  particles_.clear();
  playing_ = emitting_ = held_ = false;
  if (playOnAwake) Restart();
}

void ParticleSystem::OnDisable() {
  Running().Remove(this);
  particles_.clear();
  playing_ = emitting_ = held_ = false;
}

void ParticleSystem::StepAll() {
  for (const Ref<ParticleSystem>& system : Running().Snapshot()) {
    ParticleSystem* s = system.get();
    // Checked for each item because stepping an earlier system may have destroyed or disabled this
    // one since the snapshot was taken.
    if (s == nullptr || !s->isActiveAndEnabled() || s->held_) continue;
    const float seconds = s->useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    detail::Call(*s, "particles", [&] { s->Advance(seconds); });
  }
}

void ParticleSystem::Reached(bool withChildren, std::vector<ParticleSystem*>& out) {
  out.clear();
  if (withChildren) gameObject()->GetComponentsInChildren(out, false);
  // The child search may return this system as well; erasing it and inserting it at the front
  // makes it appear exactly once, and first.
  std::erase(out, this);
  out.insert(out.begin(), this);
}

// Leaves the live particles and held_ alone; callers that want those changed do so themselves.
// Nothing is emitted until the next Advance.
void ParticleSystem::Restart() {
  playing_ = emitting_ = burstDue_ = true;
  time_ = 0.0;
}

void ParticleSystem::Play(bool withChildren) {
  LentList<ParticleSystem*> reached;
  Reached(withChildren, *reached);
  for (ParticleSystem* s : *reached) {
    // The hold is released even when the system is already playing, so Play after Simulate carries
    // on from the simulated time and does not begin a new cycle.
    s->held_ = false;
    if (!s->playing_) s->Restart();
  }
}

void ParticleSystem::Stop(bool withChildren, ParticleSystemStopBehavior behavior) {
  LentList<ParticleSystem*> reached;
  Reached(withChildren, *reached);
  for (ParticleSystem* s : *reached) {
    s->held_ = false;
    s->emitting_ = false;
    s->playing_ = false;
    if (behavior == ParticleSystemStopBehavior::StopEmittingAndClear) s->particles_.clear();
  }
}

void ParticleSystem::Clear(bool withChildren) {
  LentList<ParticleSystem*> reached;
  Reached(withChildren, *reached);
  for (ParticleSystem* s : *reached) {
    s->particles_.clear();
    // With emission over, no particles are left to wait for, so playing ends here just as it would
    // at the end of Advance.
    if (!s->emitting_) s->playing_ = false;
  }
}

void ParticleSystem::Simulate(float seconds, bool withChildren, bool restart) {
  LentList<ParticleSystem*> reached;
  Reached(withChildren, *reached);
  for (ParticleSystem* s : *reached) {
    if (restart) {
      s->particles_.clear();
      s->Restart();
    }
    // One single step, not many small ones: after a restart, 2 seconds at 10 per second put out 20
    // particles, all unaged and still at their starting points.
    s->Advance(seconds);
    s->held_ = true;
  }
}

void ParticleSystem::SetParticles(const std::vector<Particle>& particles) {
  const std::size_t kept = std::min(particles.size(), static_cast<std::size_t>(std::max(maxParticles, 0)));
  particles_.assign(particles.begin(), particles.begin() + static_cast<std::ptrdiff_t>(kept));
}

void ParticleSystem::Emit(int count) {
  // Negative when maxParticles was lowered below the live count; the loop then does nothing. With
  // a limit of 100 and 95 live, a count of 10 emits 5.
  const int room = std::max(maxParticles, 0) - particleCount();
  for (int i = 0; i < std::min(count, room); ++i) particles_.push_back(NewParticle());
}

Particle ParticleSystem::NewParticle() const {
  Particle p;
  p.startLifetime = p.remainingLifetime = Random::Range(startLifetime.x, startLifetime.y);
  const float speed = Random::Range(startSpeed.x, startSpeed.y);
  p.size = Random::Range(startSize.x, startSize.y);
  // One share for all four channels keeps the colour on the line between the two; separate draws
  // would give mixtures off it. The order of the draws in this method also decides what a seeded
  // run produces.
  const float share = Random::Range(0.f, 1.f);
  p.color = {Lerp(startColor.r, startColor2.r, share), Lerp(startColor.g, startColor2.g, share),
             Lerp(startColor.b, startColor2.b, share), Lerp(startColor.a, startColor2.a, share)};
  // The object's rotation is applied once, at birth; turning the object later does not bend
  // particles already out.
  p.velocity = Direction(Random::Range(emitAngle.x, emitAngle.y) + gameObject()->rotation()) * speed;
  if (emitRadius > 0.f) {
    const Vec3 way = Direction(Random::Range(0.f, 360.f));
    // The square root spreads particles evenly over the disc: a draw of 0.25 lands at half the
    // radius, so a quarter of them fall in the inner quarter of the area. Without it they would
    // crowd the centre.
    p.position = way * (emitRadius * std::sqrt(Random::Range(0.f, 1.f)));
  }
  return p;
}

void ParticleSystem::Advance(float seconds) {
  for (Particle& p : particles_) p.remainingLifetime -= seconds;
  std::erase_if(particles_, [](const Particle& p) { return p.remainingLifetime <= 0.f; });
  const Vec3 pull{gravity.x * seconds, gravity.y * seconds, 0.f};
  for (Particle& p : particles_) {
    // Velocity changes before position, so gravity already counts in this step: from rest, a pull
    // of -10 over 0.1 s gives velocity -1 and a move of -0.1.
    p.velocity = p.velocity + pull;
    p.position = p.position + p.velocity * seconds;
  }

  if (emitting_) {
    // Only the first burst after Restart goes through this flag; later cycles emit theirs at the
    // wrap below.
    if (burstDue_) {
      burstDue_ = false;
      Emit(burstCount);
    }
    const double cycle = std::max(static_cast<double>(duration), kShortestCycle);
    double left = seconds;
    // Each pass runs to the end of the step or of the cycle, whichever is first. With duration 1,
    // rate 8, time_ 0.75 and a step of 0.5, the first pass emits 8 - 6 = 2 and leaves 0.25; after
    // the wrap and its burst, the second emits 2 more.
    for (int cycles = 0; cycles < kMostCyclesPerStep; ++cycles) {
      const double before = time_;
      time_ = std::min(before + left, cycle);
      left -= time_ - before;
      const double rate = std::max(emissionRate, 0.f);
      // The difference of floors carries fractions between frames: at rate 8 and steps of 1/16 s
      // it yields 0, 1, 0, 1.
      Emit(static_cast<int>(std::floor(time_ * rate) - std::floor(before * rate)));
      if (time_ < cycle) break;
      if (!looping) {
        // The rest of the step is dropped and time_ stays at the cycle's end.
        emitting_ = false;
        break;
      }
      time_ = 0.0;
      Emit(burstCount);
      if (left <= 0.0) break;
    }
  }
  if (!emitting_ && particles_.empty()) playing_ = false;  // a finished cycle has played out
}

void ParticleSystem::Draw(std::vector<DrawCommand>& out) const {
  const Vec3 origin = gameObject()->position();
  // Width over height, so a 64 by 32 sprite at size 0.5 is drawn 1 wide and 0.5 high. No sprite,
  // or one without height, counts as square.
  const float aspect =
      sprite && sprite->height > 0 ? static_cast<float>(sprite->width) / sprite->height : 1.f;
  for (const Particle& p : particles_) {
    DrawCommand command;
    command.kind = sprite ? DrawKind::Sprite : DrawKind::Rect;
    command.sprite = sprite;
    command.position = {origin.x + p.position.x, origin.y + p.position.y};
    command.size = {p.size * aspect, p.size};
    command.color = p.color;
    out.push_back(std::move(command));
  }
}

ENGINE_COMPONENT(ParticleSystem) {
  type.Field("playOnAwake", &ParticleSystem::playOnAwake)
      .Field("looping", &ParticleSystem::looping)
      .Field("duration", &ParticleSystem::duration)
      .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
      .Field("maxParticles", &ParticleSystem::maxParticles)
      .Field("emissionRate", &ParticleSystem::emissionRate)
      .Field("burstCount", &ParticleSystem::burstCount)
      .Field("startLifetime", &ParticleSystem::startLifetime)
      .Field("startSpeed", &ParticleSystem::startSpeed)
      .Field("startSize", &ParticleSystem::startSize)
      .Field("startColor", &ParticleSystem::startColor)
      .Field("startColor2", &ParticleSystem::startColor2)
      .Field("emitAngle", &ParticleSystem::emitAngle)
      .Field("emitRadius", &ParticleSystem::emitRadius)
      .Field("gravity", &ParticleSystem::gravity)
      .Field("sprite", &ParticleSystem::sprite)
      .Field("sortingLayerName", &ParticleSystem::sortingLayerName)
      .Field("sortingOrder", &ParticleSystem::sortingOrder);
}

}  // namespace engine
