#include "day/visitors/VisitorMood.h"

#include <utility>
#include <vector>

#include "platform/Engine.h"
#include "platform/ResetHooks.h"
#include "platform/Time.h"

namespace {

// Changers of destroyed visitors, with the frame they were handed over in. The animation phase
// comes after the pump's step, so by then everything handed over in an earlier frame has been
// delivered.
struct Keeper {
  std::vector<std::pair<int, std::shared_ptr<MoodChanger>>> kept;

  static Keeper& Instance() {
    static Keeper keeper;
    static const bool wired = [] {
      engine::Engine::AddFrameHook(engine::Engine::Phase::Animation, [] { Instance().Release(); });
      engine::AddResetHook([] { Instance().kept.clear(); });
      return true;
    }();
    (void)wired;
    return keeper;
  }

  void Keep(std::shared_ptr<MoodChanger> changer) {
    kept.emplace_back(engine::Time::frameCount(), std::move(changer));
  }

  void Release() {
    if (kept.empty()) return;
    const int now = engine::Time::frameCount();
    std::erase_if(kept, [now](const auto& entry) { return entry.first < now; });
  }
};

}  // namespace

VisitorMood::VisitorMood(float initialFactor)
    : _changer(std::make_shared<MoodChanger>(initialFactor)) {}

void VisitorMood::Begin(int spot) {
  if (_begun) return;
  _begun = true;
  _spot = spot;
  _changer->OnMoodChangerStart.Register(Factor(), spot);
}

void VisitorMood::End() {
  if (!_begun || _ended) return;
  _ended = true;
  _changer->OnMoodChangerEnd.Register(1.f / Factor(), _spot);
}

void VisitorMood::Farewell() {
  const bool pending = _begun && !_ended;
  End();
  if (pending) Keeper::Instance().Keep(_changer);
}
