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
  // Sizes below 1 pixel are taken as 1.
  static void SetSize(int width, int height);
};

}  // namespace engine
