#pragma once
// Test helper: a component with a field of every kind the registry stores, and a derived one
// that includes its base's fields.
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/Vec.h"

namespace kinds {

enum class Flavor { Sweet = 1, Salty = 2, Sour = 3 };

class Kinds : public engine::Component {
 public:
  bool flag = false;
  int count = 0;
  unsigned char small = 0;
  float weight = 0.f;
  std::string label;
  engine::Vec2 size;
  engine::Vec3 spot;
  engine::Color tint;
  Flavor flavor = Flavor::Sweet;
  engine::SpritePtr picture;
  engine::Ref<engine::GameObject> target;
  engine::Ref<Kinds> peer;
  std::vector<int> counts;
  std::vector<bool> flags;
  std::vector<std::string> labels;
  std::vector<engine::Vec3> route;
  std::vector<engine::Ref<engine::GameObject>> targets;
  std::vector<engine::Ref<Kinds>> peers;
};

class Special : public Kinds {
 public:
  int extra = 0;
};

}  // namespace kinds
