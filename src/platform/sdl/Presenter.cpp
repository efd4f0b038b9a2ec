/*
 * Turns a frame's ordered draw commands into quads for one shared batch, after clearing the
 * target. Sprites and rects are converted here, while texts add their own quads to the same batch,
 * so overlap follows command order. Nothing but the clear is rendered until the batch is drawn at
 * the end, and only then may the text cache and the log close their frame.
 */
#include "platform/sdl/Presenter.h"

#include <algorithm>
#include <cmath>

#include "platform/Camera.h"
#include "platform/Screen.h"

namespace engine::sdl {
namespace {

// Clamping comes before the cast so that an overbright value saturates: 1.2 gives 255, where 306
// would wrap to 50.
Uint8 Channel(float value) {
  return static_cast<Uint8>(std::lround(std::clamp(value, 0.f, 1.f) * 255.f));
}

}  // namespace

Presenter::Presenter(SDL_Renderer* renderer, TextureCache& textures, TextDrawer& text)
    : renderer_(renderer), textures_(textures), text_(text), batch_(renderer) {
  batch_.Log(log_.get());
}

// Leaves source, opaque part and flips at their defaults, so a caller that sets no opaque part
// gets a quad that hides nothing.
BatchQuad Presenter::Quad(SDL_Texture* texture, const ScreenQuad& quad, Color tint) {
  BatchQuad out;
  out.texture = texture;
  out.x = quad.x;
  out.y = quad.y;
  out.width = quad.width;
  out.height = quad.height;
  out.pivotX = quad.pivotX;
  out.pivotY = quad.pivotY;
  out.angle = quad.angle;
  out.tint = {Channel(tint.r), Channel(tint.g), Channel(tint.b), Channel(tint.a)};
  return out;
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
        // fades with the sprite.
        const Color tint = picture.placeholder ? Color{1.f, 1.f, 1.f, command.color.a} : command.color;
        BatchQuad sprite = Quad(picture.texture, *quad, tint);
        sprite.opaque = picture.opaque;
        sprite.flipX = command.flipX;
        sprite.flipY = command.flipY;
        sprite.texelWidth = picture.width;
        sprite.texelHeight = picture.height;
        batch_.Add(sprite);
        break;
      }
      case DrawKind::Rect: {
        BatchQuad rect = Quad(nullptr, *quad, command.color);
        rect.opaque = {0.f, 0.f, 1.f, 1.f};
        rect.kind = BatchQuad::Kind::Fill;
        rect.texelWidth = rect.texelHeight = 1;
        batch_.Add(rect);
        break;
      }
      case DrawKind::Text:
        text_.Draw(command, *quad, batch_);
        break;
    }
  }
  batch_.Draw();
  // Queued quads hold bare texture pointers, so cached text textures may be destroyed only after
  // the batch has drawn.
  text_.EndFrame();
  if (log_ != nullptr) log_->EndFrame(Screen::width(), Screen::height());
}

}  // namespace engine::sdl
