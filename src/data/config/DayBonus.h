#pragma once
// The reward of one step of the daily-bonus streak.
#include "data/Money.h"

struct DayBonus {
  Money Bonus;
};
