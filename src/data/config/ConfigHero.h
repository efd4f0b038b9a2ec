#pragma once
// One kind of customer on one café level: how often customers come, how much they order, how
// patient they are and what they tip. A customer takes a copy when it arrives.
#include <vector>

struct ConfigHero {
  int CoinsPerFood = 0;  // stored with the record; nothing reads it
  // Seconds before the first customer of a day and the bounds of the pause between customers
  // (read from the ordinary customers' record only).
  float MinDeley = 0.f;
  float MaxDeley = 0.f;
  // Dishes in an order, uniform in [MinOrderSize, MaxOrderSize].
  int MinOrderSize = 0;
  int MaxOrderSize = 0;
  // Starting patience as a fraction of the full waiting time (read from the ordinary customers'
  // record for every customer).
  float StartMoodMin = 0.f;
  float StartMoodMax = 0.f;
  // Tip factor bounds by mood band of 25 % of the full waiting time.
  std::vector<float> MinTips;
  std::vector<float> MaxTips;
  // Chances that the first and the second optional filling are added to a dish.
  float FirstF = 0.f;
  float SecondF = 0.f;
  float HeroWaitTime = 0.f;  // full waiting time, seconds, before the adaptive-balance scaler
  float PayWait = 0.f;       // seconds a served customer waits to be tapped
};
