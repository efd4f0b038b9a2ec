#include "platform/sdl/OpaqueArea.h"

namespace engine::sdl {
namespace {

class AlphaReader {
 public:
  explicit AlphaReader(const SDL_Surface* s)
      : pixels_(static_cast<const Uint8*>(s->pixels)), pitch_(s->pitch), mask_(s->format->Amask) {}

  bool RowOpaque(int y, int left, int right) const {
    const auto* row = reinterpret_cast<const Uint32*>(pixels_ + y * pitch_);
    for (int x = left; x < right; ++x)
      if ((row[x] & mask_) != mask_) return false;
    return true;
  }
  bool ColumnOpaque(int x, int top, int bottom) const {
    for (int y = top; y < bottom; ++y)
      if ((reinterpret_cast<const Uint32*>(pixels_ + y * pitch_)[x] & mask_) != mask_) return false;
    return true;
  }

 private:
  const Uint8* pixels_;
  int pitch_;
  Uint32 mask_;
};

}  // namespace

SDL_Rect OpaqueArea(SDL_Surface* picture) {
  if (picture == nullptr || picture->w < kSmallestOpaqueSide || picture->h < kSmallestOpaqueSide)
    return {};
  Uint32 key = 0;
  const bool keyed = SDL_GetColorKey(picture, &key) == 0;
  if (picture->format->Amask == 0) return keyed ? SDL_Rect{} : SDL_Rect{0, 0, picture->w, picture->h};
  if (picture->format->BytesPerPixel != 4 || keyed) return {};
  if (SDL_MUSTLOCK(picture) && SDL_LockSurface(picture) != 0) return {};
  const AlphaReader alpha(picture);
  // Half-open bounds [left, right) x [top, bottom), starting with the centre pixel.
  int left = picture->w / 2, right = left + 1, top = picture->h / 2, bottom = top + 1;
  SDL_Rect area{};
  if (alpha.RowOpaque(top, left, right)) {
    // A side that meets a see-through pixel stays there: its next line only gets longer.
    bool up = true, down = true, leftward = true, rightward = true;
    while (up || down || leftward || rightward) {
      up = up && top > 0 && alpha.RowOpaque(top - 1, left, right);
      if (up) --top;
      down = down && bottom < picture->h && alpha.RowOpaque(bottom, left, right);
      if (down) ++bottom;
      leftward = leftward && left > 0 && alpha.ColumnOpaque(left - 1, top, bottom);
      if (leftward) --left;
      rightward = rightward && right < picture->w && alpha.ColumnOpaque(right, top, bottom);
      if (rightward) ++right;
    }
    area = {left, top, right - left, bottom - top};
  }
  if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
  return area;
}

}  // namespace engine::sdl
