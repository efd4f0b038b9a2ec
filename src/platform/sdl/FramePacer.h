#pragma once
// FramePacer: keeps frames to a target rate on a steady grid, and measures the real time each
// frame stands for.
//
// Frames are due every 1 / fps seconds. A frame that comes late starts at once; one that is more
// than a whole period late restarts the grid from now, so a hitch is not followed by a burst of
// frames catching up. fps <= 0: every frame is due at once.
namespace engine::sdl {

class FramePacer {
 public:
  // How long to wait, at clock time `now` (seconds), before the next frame is due.
  double WaitBefore(double now, int fps) const;
  // A frame begins at `now`: the real seconds since the previous frame began (the first frame:
  // one period, or 0 when unpaced).
  float Begin(double now, int fps);
  // A frame begins at `now` without having waited for its turn: the seconds as Begin, and the
  // next frame is due at once.
  float BeginUnpaced(double now, int fps);

 private:
  bool started_ = false;
  double due_ = 0.0;       // when the next frame is due
  double lastBegin_ = 0.0;
};

}  // namespace engine::sdl
