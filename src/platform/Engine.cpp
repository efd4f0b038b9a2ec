/*
 * Drives the frame, the boot sequence and the reset to a fresh start. Two statics hold the data:
 * the session state, which Reset replaces, and the frame hooks, which outlive it. Step runs the
 * hooks of each phase between the built-in steps, while Boot runs its early hooks at once and
 * leaves the late ones to a callback on the scene load. That load completes inside Step, so the
 * late hooks need a frame after Boot.
 */
#include "platform/Engine.h"

#include "platform/RenderQueue.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/ExceptionText.h"
#include "platform/Input.h"
#include "platform/Lifecycle.h"
#include "platform/Log.h"
#include "platform/PointerEvents.h"
#include "platform/Prefabs.h"
#include "platform/Random.h"
#include "platform/ResetHooks.h"
#include "platform/RoutineScheduler.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/Time.h"

namespace engine {
namespace {
using A = detail::ObjectAccess;

struct FrameHook {
  Engine::Phase phase;
  // Shared with the phase lists, so a hook that removes itself stays alive until its call returns.
  std::shared_ptr<const std::function<void()>> run;
};

struct EngineState {
  bool inFrame = false;
  bool resetting = false;
  // Reset clears this along with the rest of the state, which lets Boot run again.
  bool booted = false;
  std::vector<std::function<void()>> beforeHooks;
  std::vector<std::function<void()>> afterHooks;
};

EngineState& State() {
  static EngineState state;
  return state;
}

// Systems' hooks live outside the resettable state. Each phase runs from a list made when its
// hooks change, so that a hook added or removed while a phase runs changes the next run, not
// this one, and a hook that removes itself finishes safely. The list is made at the change, not
// at the next run: hooks change when systems and objects come and go, and the frames between
// stay free of allocations.
struct FrameHooks {
  using List = std::vector<std::shared_ptr<const std::function<void()>>>;
  // Ids only grow and the map is sorted by id, so hooks of one phase run in the order added.
  std::map<int, FrameHook> byId;
  std::map<Engine::Phase, std::shared_ptr<const List>> lists;

  std::shared_ptr<const List> ListOf(Engine::Phase phase) const {
    const auto found = lists.find(phase);
    if (found != lists.end()) return found->second;
    static const std::shared_ptr<const List> none = std::make_shared<List>();
    return none;
  }

  void Remake(Engine::Phase phase) {
    auto made = std::make_shared<List>();
    for (auto& [id, hook] : byId)
      if (hook.phase == phase) made->push_back(hook.run);
    // Swaps in a new list instead of editing the old one, which a running phase may still be
    // walking.
    lists[phase] = std::move(made);
  }
};

FrameHooks& Hooks() {
  static FrameHooks hooks;
  return hooks;
}

void RunGuarded(const std::function<void()>& hook, const char* what) {
  try {
    hook();
  } catch (...) {
    Log::Error(std::string("Exception in ") + what + ": " +
               detail::ExceptionText(std::current_exception()));
  }
}

void RunPhase(Engine::Phase phase) {
  // This copy of the pointer keeps the list alive if a hook causes a Remake.
  const std::shared_ptr<const FrameHooks::List> hooks = Hooks().ListOf(phase);
  for (const auto& hook : *hooks) RunGuarded(*hook, "frame hook");
}

void DestroyEverything() {
  auto& world = detail::World();
  // OnDestroy may create new roots, so the sweep repeats, but at most 8 times in case each round
  // makes more.
  for (int round = 0; round < 8 && !world.roots.empty(); ++round) {
    std::vector<Ref<GameObject>> roots(world.roots.begin(), world.roots.end());
    for (auto& root : roots)
      if (GameObject* r = root.get()) detail::DestroyNow(*r);
  }
  // Templates, unfinished builds and whatever OnDestroy still made: no more callbacks.
  for (auto& [object, owned] : world.owned) {
    for (Component* c : owned->components()) A::Kill(*c);
    A::Kill(*owned);
  }
  world.owned.clear();
  world = detail::WorldState{};
  detail::HierarchyChanged();
  detail::LiveLeft();
}

}  // namespace

void Engine::Step(float unscaledSeconds) {
  EngineState& state = State();
  if (state.inFrame) {
    Log::Error("Engine::Step: already inside a frame");
    return;
  }
  state.inFrame = true;
  detail::AdvanceTime(unscaledSeconds);
  RunPhase(Phase::Input);
  detail::DeliverPointerEvents();
  detail::RunStarts();
  detail::RunUpdates();
  detail::RoutineScheduler::ResumeDue();
  RunPhase(Phase::Animation);
  // Comes after the animation hooks, so anything submitted earlier in the frame is not drawn.
  RenderQueue::Clear();
  RunPhase(Phase::Rendering);
  RunPhase(Phase::Present);
  detail::CompleteSceneLoads();
  detail::RunDestroyRequests();
  detail::CompactLive();
  state.inFrame = false;
}

void Engine::Boot(std::string_view startScene) {
  EngineState& state = State();
  if (state.booted) {
    Log::Error("Engine::Boot: already booted");
    return;
  }
  // Set before the hooks run, so a hook that calls Boot is refused.
  state.booted = true;
  auto before = state.beforeHooks;
  for (auto& hook : before) RunGuarded(hook, "before-scene-load hook");
  detail::LoadSceneThen(startScene, LoadSceneMode::Single, [] {
    // Iterates over a copy: a hook may add another without upsetting the loop, and the new one
    // does not run here.
    auto after = State().afterHooks;
    for (auto& hook : after) RunGuarded(hook, "after-scene-load hook");
  });
}

void Engine::AddBeforeSceneLoadHook(std::function<void()> hook) {
  State().beforeHooks.push_back(std::move(hook));
}

void Engine::AddAfterSceneLoadHook(std::function<void()> hook) {
  State().afterHooks.push_back(std::move(hook));
}

void Engine::SendFocus(bool hasFocus) {
  detail::Broadcast("OnApplicationFocus", &A::OnApplicationFocus, hasFocus);
}

void Engine::SendPause(bool paused) {
  detail::Broadcast("OnApplicationPause", &A::OnApplicationPause, paused);
}

int Engine::AddFrameHook(Phase phase, std::function<void()> hook) {
  // Not touched by Reset, so ids are not reused: after adding 1, 2, 3 and removing 2, the next is
  // 4.
  static int next = 1;
  Hooks().byId.emplace(next, FrameHook{phase, std::make_shared<const std::function<void()>>(std::move(hook))});
  Hooks().Remake(phase);
  return next++;
}

void Engine::RemoveFrameHook(int id) {
  const auto found = Hooks().byId.find(id);
  if (found == Hooks().byId.end()) return;
  const Engine::Phase phase = found->second.phase;
  Hooks().byId.erase(found);
  Hooks().Remake(phase);
}

void Reset() {
  if (State().inFrame || State().resetting) {
    Log::Error("engine::Reset: not allowed during a frame or a reset");
    return;
  }
  State().resetting = true;
  DestroyEverything();
  detail::RoutineScheduler::Clear();
  detail::ResetPrefabs();
  detail::ResetScenes();
  detail::ResetTime();
  detail::ResetInput();
  detail::ResetPointerEvents();
  Screen::SetSize(Screen::kDefaultWidth, Screen::kDefaultHeight);
  Random::Seed(Random::kDefaultSeed);
  State() = EngineState{};
  // The fresh state has cleared the flag; it is raised again so that a reset hook calling Reset is
  // refused.
  State().resetting = true;
  RunResetHooks();
  State().resetting = false;
}

}  // namespace engine
