#pragma once
// AchievementController: counts the game's achievement events for the café being played; one per
// café scene, reached through Instate().
//
//   Register(type)   counts one event through the pump; logs "EventAchievement: Not contained
//                    key [<name>]" when the café has no achievement for it.
//   TryGetAchievementCount(type, value)  sets the achievement of `type` to measure `value` alone.
//   Break(type)      restarts the current count of the achievement of `type`.
//   Subscribe(type, action)  an extra handler on the channel of `type` (same check and log line).
//   UpdatePlayerAchievement(index)  matches the player's records with the configuration of café
//                    `index` (every café for a negative index or one beyond the last).
//   PlayerHaveAchievemet()  a reward of the current café is waiting.
//
// Event sources call `if (auto* a = AchievementController::Instate()) a->Register(...)`: a scene
// without a controller counts nothing.
//
// Set-up (Awake): the first live controller becomes Instate; a second one destroys its own object
// (at the end of the frame) but still builds its channels. Instate reads null once the controller
// is destroyed. InitEvents matches the current café's records with its configuration (appending
// new records) and creates one channel per configured achievement in Events.
//
// A channel's delivery counts one on the first record of the current café whose event is the
// channel's, looked up when it is delivered. The records live in a std::vector inside the
// player's RestaurantData, which grows whenever records are appended (by a later matching, or a
// reloaded player record); a handler bound to a record's address could outlive the record, a
// lookup cannot.
#include <map>
#include <memory>

#include "core/events/TypeEvent.h"
#include "data/AchievementEnums.h"
#include "platform/Component.h"

class AchievementController : public engine::Component {
 public:
  std::map<EventAchievementType, std::unique_ptr<Core::TypeEvent<>>> Events;

  // The live controller; null when there is none.
  static AchievementController* Instate();

  void Register(EventAchievementType _eventType);
  void TryGetAchievementCount(EventAchievementType _eventType, int value);
  void Break(EventAchievementType _eventType);
  void Subscribe(EventAchievementType _eventType, const Core::Handler<void()>& _action);

  static void UpdatePlayerAchievement(int index);
  static bool PlayerHaveAchievemet();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void InitEvents();
  // The channel of that event; null, after the "Not contained key" line, when there is none.
  Core::TypeEvent<>* Channel(EventAchievementType _eventType) const;
  // Action() on the first record of the current café that counts `_eventType`.
  void Count(EventAchievementType _eventType) const;
};
