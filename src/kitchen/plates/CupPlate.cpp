/*
 * Holds one mixed drink until the player takes it away. Awake decides once whether the holder
 * serves; after that TryGetCup places a cup and binds the drag handlers, which either empty the
 * holder or put the cup back. `_cup` and `_interactive` together decide whether the holder is
 * free, and `_followed` must be released whenever the cup is given up.
 */
#include "kitchen/plates/CupPlate.h"

#include <algorithm>

#include "data/Game.h"
#include "data/Today.h"
#include "data/upgrades/UpgradeLevels.h"
#include "kitchen/food/FoodCup.h"
#include "platform/ComponentRegistry.h"
#include "platform/SpriteRenderer.h"

ENGINE_COMPONENT(CupPlate) {
  type.Field("_interactive", &CupPlate::_interactive).Field("_cup", &CupPlate::_cup);
}

namespace {

bool IsCup(Ingredient food) {
  switch (food) {
    case Ingredient::Cup:
    case Ingredient::RockCup:
    case Ingredient::KawaiCup:
    case Ingredient::GeekCup:
    case Ingredient::MexicanCup:
      return true;
    default:
      return false;
  }
}

// The first FoodAccessDays entry of the café being played that is a cup, or null.
const FoodAccessDay* FirstCupDay() {
  const auto& cafes = Game::Config().Restaurants;
  const auto index = static_cast<std::size_t>(Today::Restaurant());
  // The cast turns a negative café number into a huge index, so this one test covers both ends of
  // the range.
  if (index >= cafes.size()) return nullptr;
  const auto& days = cafes[index].FoodAccessDays;
  const auto found =
      std::find_if(days.begin(), days.end(), [](const FoodAccessDay& d) { return IsCup(d.Food); });
  return found == days.end() ? nullptr : &*found;
}

}  // namespace

void CupPlate::Awake() {
  _curentLevel = GetCurentLevel(Type);
  const FoodAccessDay* cupDay = FirstCupDay();
  const float units = _curentLevel ? _curentLevel->Values.Get(Upgrades::kCountUnits, 0.f) : 0.f;
  // The null test must stay first, because the last condition reads `cupDay`. With "CountUnits" 2,
  // units 0 and 1 can serve. If Cup is listed first with Day 3 and RockCup later with Day 1, the
  // holder stays hidden at level 2.
  const bool inService =
      cupDay != nullptr && Upgrades::UnitInService(UnitNumber(), units) &&
      static_cast<long long>(cupDay->Day) <= Today::CurrentRestaurant().Level;
  if (!inService) {
    Unit()->SetActive(false);
    _interactive = false;
  }
}

void CupPlate::OnDestroy() { Unfollow(); }

engine::GameObject* CupPlate::Unit() const {
  engine::GameObject* parent = gameObject()->parent();
  return parent != nullptr ? parent : gameObject();
}

int CupPlate::UnitNumber() const { return Unit()->GetSiblingIndex(); }

bool CupPlate::TryGetCup(Food* cup) {
  if (cup == nullptr || !_interactive || _cup) return false;
  // Drops any follow left from an earlier cup that went away without an accepted drag.
  Unfollow();
  _cup = cup;
  engine::GameObject* object = cup->gameObject();
  object->SetParent(gameObject());
  const auto* withOffset = dynamic_cast<FoodCup*>(cup);
  const engine::Vec2 at = withOffset != nullptr ? withOffset->Offest() : engine::Vec2{0.f, 0.f};
  object->localPosition({at.x, at.y, 0.f});
  if (auto* renderer = cup->GetComponent<engine::SpriteRenderer>())
    renderer->sortingOrder = -UnitNumber();
  _followed.Bind(this, nullptr, &CupPlate::OnDragAcceptCoffee, &CupPlate::OnDragCancelCoffee);
  _followed.Follow(cup, DragOutcome::Outcome);
  return true;
}

void CupPlate::OnDragAcceptCoffee() {
  Unfollow();
  // From here IsFree is true again, so a mixer waiting with a drink can use this holder at its
  // next check.
  _cup = nullptr;
}

void CupPlate::OnDragCancelCoffee() {
  if (_cup) _cup->gameObject()->localPosition({0.f, 0.f, 0.f});
}

void CupPlate::Unfollow() { _followed.Unfollow(); }
