#pragma once
// DrawListLog: a development aid that writes down the busiest frame's quads, so that a plain
// SDL2 program (bench/sprite_floor.cpp) can draw the same frame as a yardstick.
//
// On when the environment variable CAFE_DRAW_LIST names a file (FromEnvironment). Every frame
// the sprite batch tells it each quad it is asked to draw; at the end of a frame with more quads
// than any frame before, the file is written again:
//
//   # cafe draw list: frame F of WxH, N quads, T textures
//   KIND TEXTURE TEXELS_W TEXELS_H X Y W H ANGLE PIVOT_X PIVOT_Y R G B A
//
// one line a quad, back to front. KIND is picture, fill or text; TEXTURE numbers the distinct
// pictures (texture and place in it) of the frame from 0; TEXELS_* is the picture's size in
// texels; X Y W H is the unturned rect on the screen (pixels), turned by ANGLE degrees
// clockwise about PIVOT_X PIVOT_Y (from the rect's top-left); R G B A is the tint (0..255).
#include <cstdio>
#include <filesystem>
#include <memory>
#include <vector>

#include "platform/sdl/SpriteBatch.h"

namespace engine::sdl {

class DrawListLog {
 public:
  // The log the environment asks for, or null.
  static std::unique_ptr<DrawListLog> FromEnvironment();

  explicit DrawListLog(std::filesystem::path file);

  void Note(const BatchQuad& quad);
  // Closes the frame of a screen of that size; writes the file when it was the busiest so far.
  void EndFrame(int screenWidth, int screenHeight);

  std::size_t Busiest() const { return busiest_; }

 private:
  void Write(int screenWidth, int screenHeight) const;

  std::filesystem::path file_;
  std::vector<BatchQuad> frame_;
  std::size_t busiest_ = 0;
  long long frameNumber_ = 0;
};

}  // namespace engine::sdl
