#pragma once
// The menu's achievements button plays its mark's animation once, the first time the menu shows
// it after a day's results were seen. The results window asks for it (Need); the button's mark
// takes the request (Take: true once per request).
namespace AchievementMark {

void Need();
bool Take();

}  // namespace AchievementMark
