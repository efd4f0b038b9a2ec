/*
 * Holds one pixel size for the whole process, starting at the defaults; SetSize checks both sides
 * before storing either.
 */
#include "platform/Screen.h"

namespace engine {
namespace {
int screen_width = Screen::kDefaultWidth;
int screen_height = Screen::kDefaultHeight;
}  // namespace

int Screen::width() { return screen_width; }
int Screen::height() { return screen_height; }

bool Screen::SetSize(int width, int height) {
  if (width < 1 || height < 1) return false;
  screen_width = width;
  screen_height = height;
  return true;
}

}  // namespace engine
