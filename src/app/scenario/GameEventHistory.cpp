/*
 * Collects sounds, analytics events and achievement events into three JSON lists as they happen.
 * Sounds and analytics arrive through listeners that last as long as the object. Achievement
 * channels belong to a controller that can be replaced, so a frame hook compares the live one with
 * the watched one and moves the subscriptions over.
 */
#include "app/scenario/GameEventHistory.h"

#include "app/scenario/ObjectPath.h"
#include "core/events/Handler.h"
#include "platform/AnalyticsService.h"
#include "platform/Engine.h"
#include "platform/GameObject.h"
#include "platform/audio/AudioSource.h"

namespace app::scenario {
namespace {

using Json = nlohmann::ordered_json;

// Built in one place, so that the handler to take back compares equal to the one given.
Core::Handler<void()> Noting(std::vector<Json>& list, GameEventHistory* history, EventAchievementType type) {
  // The handler keeps a reference to the list, so it must be unsubscribed before the list goes.
  return Core::Handler(history, [&list, type] {
    list.push_back({{"event", static_cast<int>(type)}, {"name", std::string(EnumName(type))}});
  });
}

}  // namespace

GameEventHistory::GameEventHistory() {
  soundListener_ = engine::AudioSource::AddStartListener(
      [this](const engine::AudioSource& source, const engine::AudioClip& clip, bool oneShot) {
        // A one-shot is noted as not looping even when its source is set to loop.
        sounds_.push_back({{"clip", clip.name},
                           {"object", PathOf(*source.gameObject())},
                           {"loop", !oneShot && source.loop},
                           {"oneShot", oneShot}});
      });
  analyticsListener_ = engine::AnalyticsService::AddListener([this](const engine::AnalyticsEvent& event) {
    analytics_.push_back({{"name", event.name}, {"values", event.values}});
  });
  frameHook_ = engine::Engine::AddFrameHook(engine::Engine::Phase::Input, [this] { WatchAchievements(); });
}

// The callbacks use this object's members, so all of them are taken back here, before the members
// are destroyed.
GameEventHistory::~GameEventHistory() {
  engine::Engine::RemoveFrameHook(frameHook_);
  engine::AnalyticsService::RemoveListener(analyticsListener_);
  engine::AudioSource::RemoveStartListener(soundListener_);
  Unwatch();
}

void GameEventHistory::WatchAchievements() {
  AchievementController* controller = AchievementController::Instate();
  if (controller != watched_.get()) {
    Unwatch();
    watched_ = controller;
  }
  if (controller == nullptr) return;
  for (auto& [type, channel] : controller->Events) {
    // A channel still null is tried again next frame. The insert fails for a channel already
    // subscribed to, which keeps one delivery from being noted twice.
    if (!channel || !channels_.insert(channel.get()).second) continue;
    channel->Subscribe(Noting(achievements_, this, type));
  }
}

void GameEventHistory::Unwatch() {
  if (AchievementController* controller = watched_.get())
    for (auto& [type, channel] : controller->Events)
      if (channel && channels_.contains(channel.get())) channel->Unsubscribe(Noting(achievements_, this, type));
  watched_ = nullptr;
  // The addresses must go with their controller: a new channel at an old address would otherwise
  // be taken as subscribed.
  channels_.clear();
}

}  // namespace app::scenario
