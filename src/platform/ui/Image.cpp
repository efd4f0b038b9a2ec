/*
 * Draws a sprite or a plain rectangle as one screen command, and can resize its rect to the
 * sprite. Draw changes only a local copy of the size, so the rect itself keeps its shape.
 */
#include "platform/ui/Image.h"

#include "platform/ComponentRegistry.h"
#include "platform/ui/RectTransform.h"

namespace engine {

ENGINE_COMPONENT(Image) {
  type.Field("sprite", &Image::sprite)
      .Field("color", &Image::color)
      .Field("raycastTarget", &Image::raycastTarget)
      .Field("preserveAspect", &Image::preserveAspect)
      .Step("SetNativeSize", &Image::SetNativeSize);
}

void Image::SetNativeSize() {
  RectTransform* rect = GetComponent<RectTransform>();
  if (sprite == nullptr || rect == nullptr) return;
  rect->SetSizeWithCurrentAnchors(
      {static_cast<float>(sprite->width), static_cast<float>(sprite->height)});
}

void Image::Draw(const UiPlacement& placement, std::vector<DrawCommand>& out) const {
  const Color tint = drawnColor();
  if (tint.a <= 0.f) return;
  Vec2 size = placement.size;
  // The positive checks keep both divisions below from dividing by zero; otherwise the full rect
  // is used.
  if (preserveAspect && sprite && sprite->width > 0 && sprite->height > 0 && size.y > 0.f) {
    const float spriteRatio = static_cast<float>(sprite->width) / static_cast<float>(sprite->height);
    // A rect wider than the sprite loses width, otherwise height. A square sprite in a 200x100
    // rect is drawn 100x100, in a 100x200 rect also 100x100.
    if (size.x / size.y > spriteRatio) size.x = size.y * spriteRatio;
    else size.y = size.x / spriteRatio;
  }
  DrawCommand command = ScreenCommand(placement, size);
  command.kind = sprite ? DrawKind::Sprite : DrawKind::Rect;
  command.sprite = sprite;
  command.color = tint;
  out.push_back(std::move(command));
}

}  // namespace engine
