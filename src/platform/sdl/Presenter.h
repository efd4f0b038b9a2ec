#pragma once
// Presenter: draws one frame's draw commands, back to front, onto an SDL renderer.
//
// The screen is cleared to the main camera's background colour (black without a camera), then
// each command is drawn where ScreenGeometry puts it: sprites as their pictures (TextureCache.h)
// tinted by their colour and alpha, flipped and turned; rects as filled boxes of their colour;
// texts through the TextDrawer. World commands need a main camera. Commands wholly off the
// screen are skipped. Everything goes through one SpriteBatch (SpriteBatch.h): few draw calls,
// and what later opaque pictures cover wholly is not drawn at all.
//
// With the environment variable CAFE_DRAW_LIST set to a file, the busiest frame's quads are
// written there (DrawListLog.h).
#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/RenderQueue.h"
#include "platform/sdl/DrawListLog.h"
#include "platform/sdl/SpriteBatch.h"
#include "platform/sdl/TextDrawer.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

class Presenter {
 public:
  Presenter(SDL_Renderer* renderer, TextureCache& textures, TextDrawer& text);
  Presenter(const Presenter&) = delete;
  Presenter& operator=(const Presenter&) = delete;

  // Draws the frame into the renderer's back buffer (it is not presented here).
  void Draw(const std::vector<DrawCommand>& commands);

 private:
  static BatchQuad Quad(SDL_Texture* texture, const ScreenQuad& quad, Color tint);

  SDL_Renderer* renderer_;
  TextureCache& textures_;
  TextDrawer& text_;
  SpriteBatch batch_;
  std::unique_ptr<DrawListLog> log_ = DrawListLog::FromEnvironment();
};

}  // namespace engine::sdl
