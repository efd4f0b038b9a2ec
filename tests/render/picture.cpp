/*
 * Copies a decoded image into an array of RGBA32 pixels that the picture owns, then answers
 * questions from that copy. Load decodes a file and hands the surface to the constructor, which
 * converts and copies it, so the surface can be freed straight after. CountNear reads through At,
 * which checks the bounds, and compares with Near.
 */
#include "picture.h"

#include <cstdlib>
#include <set>

#include <SDL_image.h>

namespace render {

// Alpha is not compared.
bool Near(Rgba actual, Rgba expected, int tolerance) {
  return std::abs(actual.r - expected.r) <= tolerance && std::abs(actual.g - expected.g) <= tolerance &&
         std::abs(actual.b - expected.b) <= tolerance;
}

std::string Describe(Rgba c) {
  return "rgba(" + std::to_string(c.r) + ", " + std::to_string(c.g) + ", " + std::to_string(c.b) +
         ", " + std::to_string(c.a) + ")";
}

std::optional<Picture> Picture::Load(const std::filesystem::path& file) {
  SDL_Surface* surface = IMG_Load(file.string().c_str());
  if (surface == nullptr) return std::nullopt;
  Picture picture(surface);
  SDL_FreeSurface(surface);
  return picture;
}

Picture::Picture(SDL_Surface* surface) {
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
  // A failed conversion leaves an empty 0 x 0 picture.
  if (rgba == nullptr) return;
  width_ = rgba->w;
  height_ = rgba->h;
  pixels_.resize(static_cast<std::size_t>(width_) * height_);
  // Copied row by row because a surface's pitch may exceed width * 4.
  for (int y = 0; y < height_; ++y)
    SDL_memcpy(&pixels_[static_cast<std::size_t>(y) * width_],
               static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch, width_ * 4);
  SDL_FreeSurface(rgba);
}

Rgba Picture::At(int x, int y) const {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return {-1000, -1000, -1000, 0};
  // RGBA32 fixes the byte order in memory, so this works on either endianness.
  const auto* bytes = reinterpret_cast<const std::uint8_t*>(&pixels_[static_cast<std::size_t>(y) * width_ + x]);
  return {bytes[0], bytes[1], bytes[2], bytes[3]};
}

int Picture::CountNear(int left, int top, int right, int bottom, Rgba colour, int tolerance) const {
  int count = 0;
  for (int y = top; y < bottom; ++y)
    for (int x = left; x < right; ++x) count += Near(At(x, y), colour, tolerance);
  return count;
}

int Picture::DistinctColours(int cap) const {
  std::set<std::uint32_t> seen;
  for (std::uint32_t pixel : pixels_) {
    seen.insert(pixel);
    // Stops early, since callers need no count beyond the cap.
    if (static_cast<int>(seen.size()) >= cap) break;
  }
  return static_cast<int>(seen.size());
}

}  // namespace render
