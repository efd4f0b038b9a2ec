/*
 * Turns draw commands into SDL calls in list order, so later commands cover earlier ones. Draw
 * places each command with ToScreen, sends sprites and rects through DrawTexture, and leaves texts
 * to the TextDrawer. The renderer, texture cache and text drawer are borrowed; the white texture
 * is owned here, so this object must go before its renderer does.
 */
#include "platform/sdl/Presenter.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Screen.h"

namespace engine::sdl {
namespace {

Uint8 Channel(float value) {
  // Clamped before scaling so that an out-of-range colour cannot wrap in the 8-bit cast; 0.5
  // becomes 127.5 and rounds to 128.
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

}  // namespace

Presenter::Presenter(SDL_Renderer* renderer, TextureCache& textures, TextDrawer& text)
    : renderer_(renderer), textures_(textures), text_(text) {}

Presenter::~Presenter() {
  if (white_ != nullptr) SDL_DestroyTexture(white_);
}

SDL_Texture* Presenter::White() {
  // Made on first use and then kept. If creation fails, DrawTexture ignores the null and the next
  // rect tries again.
  if (white_ != nullptr) return white_;
  white_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 1, 1);
  if (white_ != nullptr) {
    const Uint32 pixel = 0xFFFFFFFFu;
    SDL_UpdateTexture(white_, nullptr, &pixel, 4);
    SDL_SetTextureBlendMode(white_, SDL_BLENDMODE_BLEND);
  }
  return white_;
}

void Presenter::DrawTexture(SDL_Texture* texture, const ScreenQuad& quad, Color tint, bool flipX,
                            bool flipY) {
  if (texture == nullptr) return;
  // SDL keeps these mods on the texture between draws, so both are set each time, or a tint would
  // leak into the next use.
  SDL_SetTextureColorMod(texture, Channel(tint.r), Channel(tint.g), Channel(tint.b));
  SDL_SetTextureAlphaMod(texture, Channel(tint.a));
  const SDL_FRect box{quad.x, quad.y, quad.width, quad.height};
  const SDL_FPoint centre{quad.pivotX, quad.pivotY};
  const int flip = (flipX ? SDL_FLIP_HORIZONTAL : 0) | (flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, texture, nullptr, &box, quad.angle, &centre,
                    static_cast<SDL_RendererFlip>(flip));
}

void Presenter::Draw(const std::vector<DrawCommand>& commands) {
  const Camera* camera = Camera::main();
  const Color background = camera != nullptr ? camera->backgroundColor : Color::Black();
  SDL_SetRenderDrawColor(renderer_, Channel(background.r), Channel(background.g),
                         Channel(background.b), 255);
  SDL_RenderClear(renderer_);
  for (const DrawCommand& command : commands) {
    const std::optional<ScreenQuad> quad = ToScreen(command, camera);
    if (!quad) continue;
    // A text's extent is known only once laid out: it is never skipped.
    if (command.kind != DrawKind::Text && !quad->MayShow(Screen::width(), Screen::height())) continue;
    switch (command.kind) {
      case DrawKind::Sprite: {
        if (!command.sprite) break;
        const TextureCache::Picture picture = textures_.Get(*command.sprite);
        // A placeholder keeps its own colours and takes only the command's alpha, so it still
        // fades as the sprite would.
        const Color tint = picture.placeholder ? Color{1.f, 1.f, 1.f, command.color.a} : command.color;
        DrawTexture(picture.texture, *quad, tint, command.flipX, command.flipY);
        break;
      }
      case DrawKind::Rect:
        DrawTexture(White(), *quad, command.color, false, false);
        break;
      case DrawKind::Text:
        text_.Draw(command, *quad);
        break;
    }
  }
  text_.EndFrame();
}

}  // namespace engine::sdl
