#pragma once
// The player's balance and every price: coins and crystals, added and subtracted per component.
// Both stop at the bounds of a count: a sum never wraps past the highest count, and a difference
// never goes below zero.
#include <cstdint>

#include "data/Saturate.h"

struct Money {
  uint32_t Coins = 0;
  uint32_t Crystals = 0;

  constexpr Money() = default;
  constexpr Money(uint32_t coins, uint32_t crystals) : Coins(coins), Crystals(crystals) {}

  friend constexpr Money operator+(Money a, Money b) {
    return {SaturatingAdd(a.Coins, b.Coins), SaturatingAdd(a.Crystals, b.Crystals)};
  }
  friend constexpr Money operator-(Money a, Money b) {
    return {SaturatingSub(a.Coins, b.Coins), SaturatingSub(a.Crystals, b.Crystals)};
  }
  friend constexpr bool operator==(Money a, Money b) = default;
};
