/*
 * Finds a visitor's entry in the level's NPCS list and judges whether the visitor can run on it.
 * UsableEntry ties the rest together: LevelEntry finds the entry, SettingsProblem words what is
 * wrong with it, and VisitorName completes the error line. No state is kept, so every call reads
 * the current config again.
 */
#include "day/visitors/VisitorSettings.h"

#include <cmath>

#include "core/StringExt.h"
#include "day/IngameProcessController.h"
#include "platform/Log.h"

std::optional<ConfigLevelNPC> LevelEntry(NPCType type) {
  for (const ConfigLevelNPC& entry : IngameProcessController::CurrentRestaurantLevelConfig().NPCS)
    if (entry.Type == type) return entry;
  return std::nullopt;
}

std::string SettingsProblem(const ConfigLevelNPC& entry) {
  const NPCType type = entry.Type;
  // NaN and infinity both slip past the sign test, hence isfinite; a factor of 0 would make the
  // closing 1 / factor infinite.
  if (!std::isfinite(entry.MoodChange) || entry.MoodChange <= 0.f)
    return StringExt::Format("has MoodChange {0} (it must be above 0)", entry.MoodChange);
  const bool stays = type == NPCType::Cat || type == NPCType::Bird || type == NPCType::Spider;
  // Negating the whole condition makes a NaN time fail too. Times 0 to 5 and 3 to 3 pass; 0 to 0
  // and 5 to 3 do not.
  if (stays && !(entry.EndLeftTime > 0.f && entry.StartLeftTime >= 0.f &&
                 entry.StartLeftTime <= entry.EndLeftTime))
    return "has no stay (StartLeftTime, EndLeftTime)";
  return {};
}

std::optional<ConfigLevelNPC> UsableEntry(NPCType type, const std::string& who) {
  // Only the first entry of the type is judged; a later, usable one does not replace it.
  const std::optional<ConfigLevelNPC> entry = LevelEntry(type);
  const std::string kind(EnumName(type));
  std::string problem;
  if (!entry) problem = "the level has no NPCS entry of type " + kind;
  else if (const std::string lack = SettingsProblem(*entry); !lack.empty())
    problem = "the level's NPCS entry of type " + kind + " " + lack;
  if (problem.empty()) return entry;
  engine::Log::Error(who + ": " + problem + "; " + VisitorName(type) + " leaves.");
  return std::nullopt;
}

std::string VisitorName(NPCType type) {
  switch (type) {
    case NPCType::Bum:
      return "the bum";
    case NPCType::Cat:
      return "the cat";
    case NPCType::Bird:
      return "the bird";
    case NPCType::Spider:
      return "the spider";
    case NPCType::VIP:
      return "the VIP";
    case NPCType::Client:
      break;
  }
  return "the customer";
}
