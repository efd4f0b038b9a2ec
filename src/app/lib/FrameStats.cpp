/*
 * Samples stay in arrival order and nothing is cached: the median and the percentile each sort a
 * fresh copy, so Summary() sorts twice. Without samples the figures are all 0, which keeps the
 * divisions and indexing below away from an empty vector.
 */
#include "app/lib/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

namespace app {

std::vector<double> FrameStats::Sorted() const {
  std::vector<double> sorted = samples_;
  std::sort(sorted.begin(), sorted.end());
  return sorted;
}

double FrameStats::Median() const {
  if (samples_.empty()) return 0.0;
  const auto sorted = Sorted();
  const size_t n = sorted.size();
  return n % 2 == 1 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2.0;
}

double FrameStats::Percentile(double percent) const {
  if (samples_.empty()) return 0.0;
  const auto sorted = Sorted();
  // Nearest rank, counted from 1 and never interpolated: the 95th percentile of 10 samples has
  // rank ceil(9.5) = 10, the largest one.
  const double rank = std::ceil(percent / 100.0 * static_cast<double>(sorted.size()));
  // A percent of 0 gives rank 0; raising it to 1 keeps index - 1 from wrapping round.
  const size_t index = static_cast<size_t>(std::clamp(rank, 1.0, static_cast<double>(sorted.size())));
  return sorted[index - 1];
}

double FrameStats::Mean() const {
  if (samples_.empty()) return 0.0;
  return std::accumulate(samples_.begin(), samples_.end(), 0.0) / static_cast<double>(samples_.size());
}

double FrameStats::Max() const {
  return samples_.empty() ? 0.0 : *std::max_element(samples_.begin(), samples_.end());
}

std::string FrameStats::Summary() const {
  char text[200];
  std::snprintf(text, sizeof text,
                "frame time: median %.2f ms, 95th percentile %.2f ms, mean %.2f ms, max %.2f ms "
                "over %d frames (work per frame, without the pacer's wait)",
                Median(), Percentile(95.0), Mean(), Max(), Count());
  return text;
}

}  // namespace app
