#pragma once
// UpgradeItem: shows one picture of an item's current level on the sprite renderer of its object,
// the picture stored under `ImageValue` in the level's Sprites. Without a level record or such a
// picture the renderer keeps what it shows.
#include <string>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/SpriteRenderer.h"

class UpgradeItem : public engine::Component {
 public:
  std::string UpgradeType;
  std::string ImageValue;
  engine::Ref<engine::SpriteRenderer> _render;

  void RefreshView();

 protected:
  void Awake() override;
};
