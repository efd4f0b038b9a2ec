/*
 * Ties garbage foods to the drag channels and supplies the picture rectangle, comparison and
 * collider fit that other foods share. SetGarbage subscribes the two private handlers, which turn
 * this food's drag events into the static garbage events and track whether it is being carried.
 * OnDestroy relies on that flag and on the subscription count to close an unfinished carry.
 */
#include "kitchen/food/Food.h"

#include <algorithm>

#include "core/events/StaticChannels.h"
#include "kitchen/Collider2DExtensions.h"
#include "kitchen/food/FoodWithFilling.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/SpriteRenderer.h"

Core::TypeEvent<> Food::StartDragGarbage;
Core::TypeEvent<> Food::EndDragGarbage;

namespace {
const bool channelsHooked = Core::ResetOnTestStart(Food::StartDragGarbage, Food::EndDragGarbage);

// Whether a base above the food carries it (the food was copied with its base).
bool CarriedByABase(const Food& food) {
  // Climbs through all ancestors, since a filling may hang under an intermediate node of its base.
  // Being below a base is not enough: the food must also be in that base's `_fillings`.
  for (const engine::GameObject* at = food.gameObject()->parent(); at != nullptr;
       at = at->parent()) {
    if (const auto* base = at->GetComponent<FoodWithFilling>()) {
      for (const auto& filling : base->_fillings)
        if (filling.get() == &food) return true;
    }
  }
  return false;
}

}  // namespace

void Food::Awake() { Interactive(!CarriedByABase(*this)); }

void Food::OnDestroy() {
  // One pass per SetGarbage call: after two calls, a food destroyed while carried registers
  // EndDragGarbage twice, as its two handlers would have on release.
  for (int i = 0; i < _garbageSubscriptions; ++i) {
    if (_garbageCarried) EndDragGarbage.Register();
    EventSenderDrag.Unsubscribe(this, Core::Handler(this, &Food::OnGarbageDragStart));
    EventDragAccept.Unsubscribe(this, Core::Handler(this, &Food::OnGarbageDragEnd));
    EventDragCancel.Unsubscribe(this, Core::Handler(this, &Food::OnGarbageDragEnd));
  }
  _garbageSubscriptions = 0;
  _garbageCarried = false;
}

void Food::SetGarbage() {
  _foodType = ::FoodType::Garbage;
  EventSenderDrag.Subscribe(this, Core::Handler(this, &Food::OnGarbageDragStart));
  EventDragAccept.Subscribe(this, Core::Handler(this, &Food::OnGarbageDragEnd));
  // Accept and cancel share a handler because either outcome ends the carry.
  EventDragCancel.Subscribe(this, Core::Handler(this, &Food::OnGarbageDragEnd));
  ++_garbageSubscriptions;
}

void Food::OnGarbageDragStart() {
  _garbageCarried = true;
  StartDragGarbage.Register();
}

void Food::OnGarbageDragEnd() {
  _garbageCarried = false;
  EndDragGarbage.Register();
}

Rect Food::ImageRect() const {
  const auto* render = GetComponent<engine::SpriteRenderer>();
  if (render == nullptr) return {};
  const engine::Vec3 at = render->gameObject()->position();
  // Without a sprite the rectangle has no area, so as a drop zone it contains no point.
  if (render->sprite == nullptr) return Rect::Centered(at.xy(), {0.f, 0.f});
  const engine::Sprite& sprite = *render->sprite;
  const engine::Vec2 size{sprite.WorldWidth(), sprite.WorldHeight()};
  const engine::Vec2 pivot{sprite.pivotX * sprite.width / sprite.pixelsPerUnit,
                           sprite.pivotY * sprite.height / sprite.pixelsPerUnit};
  // The position marks the pivot, not the middle, so the centre is shifted by half the size minus
  // the pivot. A 2 by 1 sprite with pivot (0, 0) is centred at (1, 0.5) from the position; with
  // pivot (0.5, 0.5) the shift is zero.
  return Rect::Centered(at.xy() + size * 0.5f - pivot, size);
}

bool Food::Equal(const Food& a, const Food& b, bool ignoreOrder) {
  std::vector<::Ingredient> first = a.Ingredients();
  std::vector<::Ingredient> second = b.Ingredients();
  // Sorting touches only the local lists. Bun, Box then equals Box, Bun, while Bun, Bun, Box still
  // differs from Bun, Box, Box.
  if (ignoreOrder) {
    std::sort(first.begin(), first.end());
    std::sort(second.begin(), second.end());
  }
  return first == second;
}

void Food::RefitCollider() {
  if (auto* box = GetComponent<engine::BoxCollider2D>())
    Collider2DExtensions::RecalculateCollider(*box, *gameObject());
}
