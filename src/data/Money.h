#pragma once
// The player's balance and every price: coins and crystals, added and subtracted per component.
#include <cstdint>

struct Money {
  uint32_t Coins = 0;
  uint32_t Crystals = 0;

  constexpr Money() = default;
  constexpr Money(uint32_t coins, uint32_t crystals) : Coins(coins), Crystals(crystals) {}

  friend constexpr Money operator+(Money a, Money b) {
    return {a.Coins + b.Coins, a.Crystals + b.Crystals};
  }
  // Plain per-component subtraction; callers that must not wrap (the balance) check first.
  friend constexpr Money operator-(Money a, Money b) {
    return {a.Coins - b.Coins, a.Crystals - b.Crystals};
  }
  friend constexpr bool operator==(Money a, Money b) = default;
};
