#pragma once
// ProgressBarPartChanger: every frame, the image shows the sprite of the smallest threshold that
// is not below the object's local x scale (unchanged when every threshold is below it).
// `_targetSprite` is the image on the same object when not set. `_parts` is authored as a list of
// [threshold, "sprite name"] (SpriteMapCodec.h).
#include <map>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/ui/Image.h"
#include "widgets/SpriteMapCodec.h"

class ProgressBarPartChanger : public engine::Component {
 public:
  std::map<float, engine::SpritePtr> _parts;
  engine::Ref<engine::Image> _targetSprite;

 protected:
  void Awake() override;
  void Update() override;
};
