#pragma once
// The game's version: shown in the settings and stored in every recorded session (a replay of a
// session recorded by another version is refused, since its frames would no longer meet the same
// game). Raise it with every change a player could notice (rules, tuning, scenes).
inline constexpr const char* kCafeVersion = "0.2.0";
