#pragma once
// OpaqueArea: a rect of a picture in which every pixel is fully opaque, so that whatever lies
// under it on the screen cannot show through.
//
// The rect is the run of opaque pixels through the centre of the middle row, stretched up and
// down over every row that is opaque all along that run: not always the largest such rect (a
// picture with rounded corners loses the rows of its corners), but every pixel in it is opaque,
// and finding it reads each pixel of it once, a row at a time. A picture without an alpha channel (and no colour key)
// is opaque throughout; one whose centre is not opaque, or whose pixels are not 32-bit, or
// smaller than kSmallestOpaqueSide on a side, gives an empty rect (nothing is hidden behind it).
#include <SDL.h>

namespace engine::sdl {

inline constexpr int kSmallestOpaqueSide = 16;

SDL_Rect OpaqueArea(SDL_Surface* picture);

}  // namespace engine::sdl
