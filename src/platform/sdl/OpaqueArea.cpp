#include "platform/sdl/OpaqueArea.h"

namespace engine::sdl {
namespace {

// Whether every pixel of [left, right) on the row is opaque; no early exit, so that the loop
// runs as wide as the processor allows.
bool RowOpaque(const SDL_Surface* s, int y, int left, int right) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  Uint32 all = ~0u;
  for (int x = left; x < right; ++x) all &= row[x];
  return (all & s->format->Amask) == s->format->Amask;
}

// Whether the pixel at x on row y is opaque.
bool Opaque(const SDL_Surface* s, int x, int y) {
  const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  return (row[x] & s->format->Amask) == s->format->Amask;
}

}  // namespace

SDL_Rect OpaqueArea(SDL_Surface* picture) {
  if (picture == nullptr || picture->w < kSmallestOpaqueSide || picture->h < kSmallestOpaqueSide)
    return {};
  Uint32 key = 0;
  const bool keyed = SDL_GetColorKey(picture, &key) == 0;
  if (picture->format->Amask == 0) return keyed ? SDL_Rect{} : SDL_Rect{0, 0, picture->w, picture->h};
  if (picture->format->BytesPerPixel != 4 || keyed) return {};
  if (SDL_MUSTLOCK(picture) && SDL_LockSurface(picture) != 0) return {};
  // The run of opaque pixels through the centre of the middle row, then as many rows above and
  // below as are opaque over the same run. Half-open bounds.
  const int middle = picture->h / 2;
  int left = picture->w / 2, right = left;
  SDL_Rect area{};
  if (Opaque(picture, left, middle)) {
    while (left > 0 && Opaque(picture, left - 1, middle)) --left;
    while (right < picture->w && Opaque(picture, right, middle)) ++right;
    int top = middle, bottom = middle + 1;
    while (top > 0 && RowOpaque(picture, top - 1, left, right)) --top;
    while (bottom < picture->h && RowOpaque(picture, bottom, left, right)) ++bottom;
    area = {left, top, right - left, bottom - top};
  }
  if (SDL_MUSTLOCK(picture)) SDL_UnlockSurface(picture);
  return area;
}

}  // namespace engine::sdl
