#pragma once
// TextureCache: the pictures of sprites as textures of one SDL renderer.
//
// A sprite's picture is the file its manifest entry names (SpriteFiles.h), decoded by SDL_image:
// PNG and JPEG at their own size, SVG rasterised for the screen's density when first drawn: a
// sprite of w x h manifest pixels becomes round(w * s) x round(h * s) pixels, s = screen height /
// 720 (RasterSize). Textures are cached per sprite name and pixel size; when the screen's height
// changes, the textures of the old density are dropped.
//
// Each picture knows a part of it that is wholly opaque (OpaqueArea.h), so that what it covers
// need not be drawn.
//
// A picture that is missing or does not decode is one error line naming the sprite and the file
// (once per sprite), and the sprite is drawn as a magenta-and-white checker of its size.
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <tuple>

#include <SDL.h>

#include "platform/Sprite.h"

namespace engine::sdl {

class TextureCache {
 public:
  static constexpr int kReferenceHeight = 720;

  struct Size {
    int width = 0, height = 0;
    friend bool operator==(Size, Size) = default;
  };
  struct Picture {
    SDL_Texture* texture = nullptr;
    bool placeholder = false;  // the checker: drawn without the sprite's tint
    int width = 0, height = 0;  // texels
    SDL_FRect opaque{0.f, 0.f, 0.f, 0.f};  // a part with no see-through texel (OpaqueArea.h), 0..1
  };

  // The raster size of a sprite's picture on a screen `screenHeight` pixels high (at least 1x1).
  static Size RasterSize(const Sprite& sprite, int screenHeight);

  explicit TextureCache(SDL_Renderer* renderer);
  ~TextureCache();
  TextureCache(const TextureCache&) = delete;
  TextureCache& operator=(const TextureCache&) = delete;

  // The sprite's texture for the current screen height; the checker when its picture fails. A
  // call ahead of the first drawing makes the picture then (the window does so after a scene
  // load).
  Picture Get(const Sprite& sprite);
  // The magenta-and-white checker (8 x 8 cells, drawn unsmoothed), for anything that cannot be
  // drawn as it should.
  SDL_Texture* Checker();

 private:
  Picture Load(const Sprite& sprite, Size size);
  Picture CheckerPicture();
  void Clear();

  SDL_Renderer* renderer_;
  int density_ = 0;  // the screen height the cached textures were made for
  std::map<std::tuple<std::string, int, int>, Picture, std::less<>> textures_;
  std::set<std::string, std::less<>> failed_;
  SDL_Texture* checker_ = nullptr;
};

}  // namespace engine::sdl
