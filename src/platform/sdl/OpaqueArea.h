#pragma once
// OpaqueArea: a rect of a picture in which every pixel is fully opaque, so that whatever lies
// under it on the screen cannot show through.
//
// The rect grows from the picture's centre one row or column at a time, towards whichever side
// still has a fully opaque line next to it, until no side has; it is not always the largest such
// rect, but every pixel in it is opaque. A picture without an alpha channel (and no colour key)
// is opaque throughout; one whose centre is not opaque, or whose pixels are not 32-bit, or
// smaller than kSmallestOpaqueSide on a side, gives an empty rect (nothing is hidden behind it).
#include <SDL.h>

namespace engine::sdl {

inline constexpr int kSmallestOpaqueSide = 16;

SDL_Rect OpaqueArea(SDL_Surface* picture);

}  // namespace engine::sdl
