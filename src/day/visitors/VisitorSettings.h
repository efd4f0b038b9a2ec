#pragma once
// A special visitor's settings on the café's current level: the first entry of the level's NPCS
// list with the visitor's type (ConfigLevelNPC).
//
//   LevelEntry(type)       that entry; none when the level lists no visitor of the type.
//   SettingsProblem(entry) what the entry lacks for its visitor, as a phrase for a log line
//                          ("has no stay (StartLeftTime, EndLeftTime)"); empty when it is usable.
//                          Every visitor needs a MoodChange above 0 (the statistics undo it with
//                          its reciprocal); the cat, the bird and the spider a stay (EndLeftTime
//                          above 0, StartLeftTime from 0 to EndLeftTime).
//   UsableEntry(type, who) the visitor's first frame: its entry when it is usable; otherwise
//                          none, after one error line "<who>: <problem>; <the visitor> leaves."
//   VisitorName(type)      "the bum", "the cat", "the bird", "the spider" (log lines).
#include <optional>
#include <string>

#include "data/NPCType.h"
#include "data/config/ConfigLevelNPC.h"

std::optional<ConfigLevelNPC> LevelEntry(NPCType type);
std::string SettingsProblem(const ConfigLevelNPC& entry);
std::optional<ConfigLevelNPC> UsableEntry(NPCType type, const std::string& who);
std::string VisitorName(NPCType type);
