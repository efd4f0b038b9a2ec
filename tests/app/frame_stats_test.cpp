// The frame-time summary `cafe --frame-stats` prints.
#include <gtest/gtest.h>

#include "app/lib/CommandLine.h"
#include "app/lib/FrameStats.h"

namespace {

// The samples go in in the order given, so a case can hand them over unsorted.
app::FrameStats Of(std::initializer_list<double> samples) {
  app::FrameStats stats;
  for (double s : samples) stats.Add(s);
  return stats;
}

TEST(FrameStatsTest, MedianPercentileMeanAndMax) {
  struct Case {
    app::FrameStats stats;
    double median, p95, mean, max;
  };
  // The rows cover the edge sizes. With no samples the four figures are 0. {9, 1, 5} arrives
  // unsorted and still has 5 as its median. {1, 2, 3, 10} has an even count, so its median is (2 +
  // 3) / 2 = 2.5, and its mean is 16 / 4 = 4.
  const Case cases[] = {
      {Of({}), 0, 0, 0, 0},
      {Of({4}), 4, 4, 4, 4},
      {Of({9, 1, 5}), 5, 9, 5, 9},
      {Of({1, 2, 3, 10}), 2.5, 10, 4, 10},
  };
  for (const Case& c : cases) {
    EXPECT_DOUBLE_EQ(c.stats.Median(), c.median);
    EXPECT_DOUBLE_EQ(c.stats.Percentile(95), c.p95);
    EXPECT_DOUBLE_EQ(c.stats.Mean(), c.mean);
    EXPECT_DOUBLE_EQ(c.stats.Max(), c.max);
  }
  app::FrameStats hundred;
  for (int i = 1; i <= 100; ++i) hundred.Add(i);
  // The percentile is one of the samples: of 1 to 100 it is exactly 95, while the median averages
  // 50 and 51.
  EXPECT_DOUBLE_EQ(hundred.Percentile(95), 95);
  EXPECT_EQ(hundred.Summary(),
            "frame time: median 50.50 ms, 95th percentile 95.00 ms, mean 50.50 ms, max 100.00 ms "
            "over 100 frames (work per frame, without the pacer's wait)");
}

TEST(FrameStatsTest, TheFlagNeedsTheWindow) {
  app::Options options;
  std::string error;
  EXPECT_TRUE(app::ParseCommandLine({"--frame-stats"}, options, error)) << error;
  EXPECT_TRUE(options.frameStats);
  app::Options headless;
  EXPECT_FALSE(app::ParseCommandLine({"--headless", "--frame-stats"}, headless, error));
  EXPECT_EQ(error, "--frame-stats needs the window: it cannot go with --headless");
}

}  // namespace
