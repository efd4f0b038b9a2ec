#pragma once
// AchivementView: an achievement's picture in its cell of the achievements window, with an
// optional flame behind it.
//
//   Ini(ico, flame)  `_ico` shows `ico` at its own size; `_burn` (when set) is shown exactly
//                    when `flame`.
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"

class AchivementView final : public engine::Component {
 public:
  engine::Ref<engine::Image> _ico;
  engine::Ref<engine::Image> _burn;

  void Ini(const engine::SpritePtr& ico, bool flame);
};
