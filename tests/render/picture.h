#pragma once
// Test helper: the pixels of a picture (a PNG file or an SDL surface), read as RGBA, and the
// questions the drawing tests ask of them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>

namespace render {

struct Rgba {
  int r = 0, g = 0, b = 0, a = 255;
};

// Within `tolerance` on each of r, g and b.
bool Near(Rgba actual, Rgba expected, int tolerance = 24);
std::string Describe(Rgba colour);

class Picture {
 public:
  // Null when the file does not decode.
  static std::optional<Picture> Load(const std::filesystem::path& file);
  explicit Picture(SDL_Surface* surface);

  int width() const { return width_; }
  int height() const { return height_; }
  // Outside the picture: a colour near nothing.
  Rgba At(int x, int y) const;
  // How many pixels of the box [left, right) x [top, bottom) are near `colour`.
  int CountNear(int left, int top, int right, int bottom, Rgba colour, int tolerance = 24) const;
  // How many different colours the picture has (capped at `cap`).
  int DistinctColours(int cap = 64) const;

 private:
  int width_ = 0, height_ = 0;
  std::vector<std::uint32_t> pixels_;  // RGBA32, row by row
};

}  // namespace render
