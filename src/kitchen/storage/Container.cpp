/*
 * Hands out food copies by press and cleans up after each one. Init decides whether the storage is
 * open, OnPointerDown creates a copy and starts following it, and one of the two outcome handlers
 * ends that. `_followed` doubles as the lock against a second copy, so both handlers have to
 * release it before another press can work.
 */
#include "kitchen/storage/Container.h"

#include <algorithm>

#include "data/Today.h"
#include "kitchen/drag/Draggable.h"
#include "kitchen/storage/FoodAccess.h"
#include "platform/BoxCollider2D.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "platform/Log.h"
#include "platform/ObjectCopy.h"
#include "platform/SpriteRenderer.h"

ENGINE_COMPONENT(Container) {
  type.Field("_interactive", &Container::_interactive)
      .Field("_foodTemplate", &Container::_foodTemplate)
      .Field("_food", &Container::_food);
}

// OnPointerDown does not test `_interactive`, so a greyed storage depends on its disabled collider
// to get no presses.
void Container::Interactive(bool value) {
  _interactive = value;
  if (auto* collider = GetComponent<engine::BoxCollider2D>()) collider->Enabled(value);
  Tint(value ? engine::Color::White() : kGreyed);
}

void Container::Tint(engine::Color color) {
  if (auto* sprite = GetComponent<engine::SpriteRenderer>()) sprite->color = color;
}

::Ingredient Container::Ingridient() const {
  // Bun also stands in for a template with an empty ingredient list, so the result alone does not
  // tell whether a template exists.
  if (!_foodTemplate) return ::Ingredient::Bun;
  const auto ingredients = _foodTemplate->Ingredients();
  return ingredients.empty() ? ::Ingredient::Bun : ingredients.front();
}

void Container::Awake() {
  Today::EndTutorialTime.Subscribe(Core::Handler(this, &Container::Init));
}

void Container::Start() { Init(); }

void Container::OnDestroy() {
  Today::EndTutorialTime.Unsubscribe(Core::Handler(this, &Container::Init));
  Unfollow();
}

void Container::Init() {
  if (!_foodTemplate) {
    engine::Log::Warning("Container " + gameObject()->path() + ": no food template");
    Interactive(false);
    return;
  }
  const auto& days = FoodAccess::Days();
  const ::Ingredient ingredient = Ingridient();
  const auto entry = std::find_if(days.begin(), days.end(),
                                  [&](const FoodAccessDay& d) { return d.Food == ingredient; });
  // The end test comes first because a missing entry must not be dereferenced.
  Interactive(entry != days.end() && FoodAccess::Unlocked(*entry));
}

void Container::OnPointerDown() {
  if (engine::Input::touchCount() > 1) return;
  if (_followed.Following() || !_foodTemplate) return;
  Food* copy = engine::Instantiate(_foodTemplate, gameObject());
  if (copy == nullptr) return;
  _food = copy;
  copy->Take();
  // The drag slot stays empty because the storage starts the drag itself through Take. The other
  // two handlers are virtual, so a derived class's override is what runs, as with the stock count
  // in RechargeableContainer.
  _followed.Bind(this, nullptr, &Container::OnDragAcceptCoffee, &Container::OnDragCancelCoffee);
  _followed.Follow(copy, DragOutcome::Outcome);
  EventNewFood.Register(copy);
}

void Container::Unfollow() { _followed.Unfollow(); }

void Container::OnDragAcceptCoffee() {
  Unfollow();
  // The reference is only let go; the copy now belongs to whoever took it and must not be
  // destroyed here.
  _food = nullptr;
}

void Container::OnDragCancelCoffee() {
  Unfollow();
  if (_food) engine::Destroy(_food->gameObject());
  _food = nullptr;
}
