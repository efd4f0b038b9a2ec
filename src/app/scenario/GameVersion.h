#pragma once
// The game's version, stored in every recorded session: a replay of a session recorded by another
// version is refused, since its frames would no longer meet the same game. Raise it with every
// change a player could notice (rules, tuning, scenes).
namespace app {

inline constexpr const char* kGameVersion = "0.1.0";

}  // namespace app
