// Easing curves: the values tweens pass through.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/anim/Easing.h"

using engine::Ease;

namespace {

// Compares the easing curves with fixed points and checks clamping, the overshoot of Back and the
// lookup of curves by their authored names.
struct Sample {
  Ease ease;
  float t;
  float expected;
};

TEST(Easing, CurvesPassThroughTheirTableValues) {
  // EaseIn is t squared, so 0.25 gives 0.0625, and EaseOut is its mirror: 1 - 0.75 * 0.75 =
  // 0.4375. EaseInOut joins two halves at 0.5: 2 * 0.25 * 0.25 = 0.125 on the way in.
  const Sample samples[] = {
      {Ease::Linear, 0.f, 0.f},       {Ease::Linear, 0.25f, 0.25f},  {Ease::Linear, 1.f, 1.f},
      {Ease::EaseIn, 0.25f, 0.0625f}, {Ease::EaseIn, 0.5f, 0.25f},   {Ease::EaseIn, 1.f, 1.f},
      {Ease::EaseOut, 0.25f, 0.4375f}, {Ease::EaseOut, 0.5f, 0.75f}, {Ease::EaseOut, 1.f, 1.f},
      {Ease::EaseInOut, 0.25f, 0.125f}, {Ease::EaseInOut, 0.5f, 0.5f},
      {Ease::EaseInOut, 0.75f, 0.875f}, {Ease::EaseInOut, 1.f, 1.f},
      {Ease::Back, 0.f, 0.f},         {Ease::Back, 0.5f, 1.0876975f}, {Ease::Back, 1.f, 1.f},
  };
  for (const Sample& s : samples)
    EXPECT_NEAR(engine::Evaluate(s.ease, s.t), s.expected, 1e-5f)
        << "ease " << static_cast<int>(s.ease) << " at " << s.t;
}

TEST(Easing, ProgressOutsideTheTweenIsClamped) {
  for (Ease ease : {Ease::Linear, Ease::EaseIn, Ease::EaseOut, Ease::EaseInOut, Ease::Back}) {
    // Clamping has to come before the curve: squaring -1 unclamped would give 1, the end of the
    // tween instead of its start.
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, -1.f), 0.f);
    EXPECT_FLOAT_EQ(engine::Evaluate(ease, 2.f), 1.f);
  }
}

TEST(Easing, BackOvershootsByATenthThenSettles) {
  float peak = 0.f;
  // The top lies at about t = 0.58, so the curve is scanned in hundredths instead of being read at
  // one guessed point.
  for (int i = 0; i <= 100; ++i) peak = std::max(peak, engine::Evaluate(Ease::Back, i / 100.f));
  EXPECT_NEAR(peak, 1.1f, 0.005f);
  EXPECT_GT(engine::Evaluate(Ease::Back, 0.9f), 1.f);
}

TEST(Easing, AuthoredNamesMapToCurves) {
  EXPECT_EQ(engine::EaseNamed("linear"), Ease::Linear);
  EXPECT_EQ(engine::EaseNamed("easeIn"), Ease::EaseIn);
  EXPECT_EQ(engine::EaseNamed("easeOut"), Ease::EaseOut);
  EXPECT_EQ(engine::EaseNamed("easeInOut"), Ease::EaseInOut);
  EXPECT_EQ(engine::EaseNamed("back"), Ease::Back);
  // Names are case-sensitive, and an unknown one gives an empty optional instead of a default
  // curve.
  EXPECT_EQ(engine::EaseNamed("Back"), std::nullopt);
  EXPECT_EQ(engine::EaseNamed("bounce"), std::nullopt);
}

}  // namespace
