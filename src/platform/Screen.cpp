/*
 * Holds the current surface size, starting from the defaults, and raises each dimension to at
 * least 1 when it is set.
 */
#include "platform/Screen.h"

#include <algorithm>

namespace engine {
namespace {
int screen_width = Screen::kDefaultWidth;
int screen_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return screen_width; }
int Screen::height() { return screen_height; }

void Screen::SetSize(int width, int height) {
  screen_width = std::max(width, 1);
  screen_height = std::max(height, 1);
}

}  // namespace engine
