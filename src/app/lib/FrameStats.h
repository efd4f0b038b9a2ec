#pragma once
// Frame times of a windowed run: the work of each frame (events, the engine's step, drawing),
// without the time the frame pacer waits. `cafe --frame-stats` prints Summary() when quitting.
#include <string>
#include <vector>

namespace app {

class FrameStats {
 public:
  void Add(double milliseconds) { samples_.push_back(milliseconds); }
  int Count() const { return static_cast<int>(samples_.size()); }
  // The median (the mean of the two middle samples for an even count); 0 without samples.
  double Median() const;
  // The smallest sample that at least `percent` % of the samples do not exceed.
  double Percentile(double percent) const;
  double Mean() const;
  double Max() const;
  // "frame time: median 1.23 ms, 95th percentile 2.34 ms, mean 1.30 ms, max 5.00 ms over 600
  // frames (work per frame, without the pacer's wait)"
  std::string Summary() const;

 private:
  std::vector<double> Sorted() const;
  std::vector<double> samples_;
};

}  // namespace app
