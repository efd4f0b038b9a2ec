/*
 * Turns game events into progress on the achievement records of the café being played. InitEvents
 * first matches those records with the configuration, then gives each configured event a channel;
 * Register fires the channel, and its handler reaches Count, which advances the record.
 * TryGetAchievementCount and Break bypass the channels and change the records directly, so they
 * also work for an event without a channel. The static methods need no live controller.
 */
#include "data/achievements/AchievementController.h"

#include <algorithm>
#include <string>
#include <vector>

#include "data/Game.h"
#include "data/Today.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Ref.h"
#include "platform/ResetHooks.h"

ENGINE_COMPONENT(AchievementController) {}

namespace {

engine::Ref<AchievementController>& TheInstate() {
  static engine::Ref<AchievementController> instate;
  static const bool hooked = (engine::AddResetHook([] { instate = nullptr; }), true);
  (void)hooked;
  return instate;
}

// The event's name, or its number for a value outside the enumeration.
std::string EventName(EventAchievementType type) {
  const std::string_view name = EnumName(type);
  if (!name.empty()) return std::string(name);
  return std::to_string(static_cast<int>(type));
}

// Null when there is no such record. The pointer goes into the vector's storage, so a later
// push_back can invalidate it; use it at once.
AchievementDate* FirstRecordOf(std::vector<AchievementDate>& records, EventAchievementType type) {
  const auto found = std::find_if(records.begin(), records.end(), [type](const AchievementDate& r) {
    return r._config.Event == type;
  });
  return found != records.end() ? &*found : nullptr;
}

// Each configured achievement finds the first record of its event and becomes its
// configuration; one without a record gets a new one at the end. Other records stay untouched.
void MatchRecords(const std::vector<AchievementConfig>& configs,
                  std::vector<AchievementDate>& records) {
  for (const AchievementConfig& config : configs) {
    // Only _config is replaced, so the record's counter survives a changed configuration. If two
    // configurations share an event that already has a record, both land on that record and the
    // later one stays.
    if (AchievementDate* record = FirstRecordOf(records, config.Event)) record->_config = config;
    else records.push_back(AchievementDate::InitNew(config));
  }
}

// The configured achievements of the café being played; empty when the café is not configured.
const std::vector<AchievementConfig>& CurrentConfigs() {
  static const std::vector<AchievementConfig> none;
  const auto& cafes = Game::Config().Restaurants;
  const int index = Today::Restaurant();
  if (index < 0 || index >= static_cast<int>(cafes.size())) return none;
  return cafes[static_cast<size_t>(index)].Achievements;
}

}  // namespace

AchievementController* AchievementController::Instate() { return TheInstate().get(); }

void AchievementController::Awake() {
  engine::Ref<AchievementController>& instate = TheInstate();
  // The holder also compares equal to null after an earlier controller is gone, so the next
  // scene's controller can take its place.
  if (instate == nullptr) instate = this;
  else engine::Destroy(gameObject());
  InitEvents();
}

void AchievementController::OnDestroy() {
  // The channels go with their subscribers and their pending deliveries.
  Events.clear();
}

void AchievementController::InitEvents() {
  Events.clear();
  const std::vector<AchievementConfig>& configs = CurrentConfigs();
  // Matching comes before the channels so that a delivery finds a record to count on.
  MatchRecords(configs, Today::CurrentRestaurant().Achievements);
  for (const AchievementConfig& config : configs) {
    // Indexing the map inserts an empty pointer for a new event; a filled one marks a repeat.
    auto& channel = Events[config.Event];
    if (channel) continue;  // one channel per event, even if the café lists it twice
    channel = std::make_unique<Core::TypeEvent<>>();
    const EventAchievementType type = config.Event;
    channel->Subscribe(Core::Handler(this, [this, type] { Count(type); }));
  }
}

void AchievementController::Count(EventAchievementType _eventType) const {
  auto& records = Today::CurrentRestaurant().Achievements;
  if (AchievementDate* record = FirstRecordOf(records, _eventType)) record->Action();
}

Core::TypeEvent<>* AchievementController::Channel(EventAchievementType _eventType) const {
  const auto found = Events.find(_eventType);
  if (found != Events.end()) return found->second.get();
  engine::Log::Message("EventAchievement: Not contained key [" + EventName(_eventType) + "]");
  return nullptr;
}

void AchievementController::Register(EventAchievementType _eventType) {
  if (Core::TypeEvent<>* channel = Channel(_eventType)) channel->Register();
}

void AchievementController::Subscribe(EventAchievementType _eventType,
                                      const Core::Handler<void()>& _action) {
  if (Core::TypeEvent<>* channel = Channel(_eventType)) channel->Subscribe(_action);
}

// Zeroing the counter before Action makes the value stand alone: with a counter of 7 and a value
// of 3, Action(3) starts from 0, not 7. Unlike Count, this touches every record of the event, not
// just the first.
void AchievementController::TryGetAchievementCount(EventAchievementType _eventType, int value) {
  for (AchievementDate& record : Today::CurrentRestaurant().Achievements) {
    if (record._config.Event != _eventType) continue;
    record._counter = 0;
    record.Action(value);
  }
}

void AchievementController::Break(EventAchievementType _eventType) {
  for (AchievementDate& record : Today::CurrentRestaurant().Achievements) {
    if (record._config.Event == _eventType) record._counter = 0;
  }
}

void AchievementController::UpdatePlayerAchievement(int index) {
  const auto& cafes = Game::Config().Restaurants;
  auto& records = Game::Player().Restaurants;
  const int count = static_cast<int>(cafes.size());
  // With 3 cafés, index 1 gives the range 1 to 2 (end excluded), while -1 or 3 gives 0 to 3.
  const bool one = index >= 0 && index < count;
  const int first = one ? index : 0;
  const int last = one ? index + 1 : count;
  for (int i = first; i < last; ++i) {
    if (i >= static_cast<int>(records.size())) break;  // the player has no record of that café
    MatchRecords(cafes[static_cast<size_t>(i)].Achievements,
                 records[static_cast<size_t>(i)].Achievements);
  }
}

// False without records. CurrentRestaurant appends a default café record to an empty player list,
// so even this query can change the player.
bool AchievementController::PlayerHaveAchievemet() {
  const auto& records = Today::CurrentRestaurant().Achievements;
  return std::any_of(records.begin(), records.end(),
                     [](const AchievementDate& r) { return r.AchiveDo(); });
}
