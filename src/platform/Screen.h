#pragma once
// The size of the drawing surface in pixels, set by the backend (the window, or the headless
// default). Screen coordinates: (0, 0) is the top-left corner, y grows downwards.
namespace engine {

class Screen {
 public:
  static constexpr int kDefaultWidth = 1280;
  static constexpr int kDefaultHeight = 720;

  static int width();
  static int height();
  // False, and the size stays as it was, when a side is below 1 pixel: a minimised window that
  // reports no size keeps the layout it had.
  static bool SetSize(int width, int height);
};

}  // namespace engine
