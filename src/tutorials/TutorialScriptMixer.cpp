// The Mixer script (states 36 to 43): mix a drink, carry the cup to the customer, the coin.
#include "data/Game.h"
#include "day/customers/Hero.h"
#include "kitchen/TrashCan.h"
#include "kitchen/food/Food.h"
#include "kitchen/machines/Mixer.h"
#include "tutorials/TutorialDay.h"

using State = TutorialDay::State;

namespace {
// Teaches mixing a drink: the script follows the mixer's start and end events, then has the cup
// lifted and carried to the customer. The pointer type here picks the OnNextStap that takes a
// Food*, the signature used for the EndCook handler.
constexpr void (TutorialDay::*kNextFood)(Food*) = &TutorialDay::OnNextStap;
}  // namespace

TutorialDay::Wait TutorialDay::EnterMixer(State state) {
  engine::GameObject* customer = _tutorialHero ? _tutorialHero->gameObject() : nullptr;
  Mixer* mixer = _mixer.get();
  switch (state) {
    case State::StartTutorialDayM:
      return Arrival(State::TargetNewOrderMixerM);
    case State::TargetNewOrderMixerM:
      return Show(OrderItem(::FoodType::Drink), 0, State::TargetNewMixerM);
    case State::TargetNewMixerM:
      // Attached before the mixer is switched on, so a start made from then on is heard.
      Follow(mixer, &Mixer::StartCoockF, Core::Handler(this, &TutorialDay::OnNextStapOne));
      if (mixer) mixer->Interactive = true;
      return Point(mixer ? mixer->gameObject() : nullptr, 4, State::WaitPreparingMixerM);
    case State::WaitPreparingMixerM:
      Follow(mixer, &Mixer::EndCook, Core::Handler<void(Food*)>(this, kNextFood));
      return Plain(State::GetPreparingMixerM);
    case State::GetPreparingMixerM:
      // Switched off once the drink is ready, so the mixer takes no part in the carry.
      if (mixer) mixer->Interactive = false;
      // The carry step names this state as its way back, so a cup already set is kept.
      if (!_cup) _cup = LastFood();
      return Lift(_cup.get(), 0, State::TargetToClientForMixerM);
    case State::TargetToClientForMixerM:
      return DropOn(_cup.get(), customer, 2, State::GetCoinsM, State::GetPreparingMixerM);
    case State::GetCoinsM:
      return Coin(State::EndTutorialDayM, State::EndTutorialDayM);
    case State::EndTutorialDayM: {
      if (_trashCan) _trashCan->Interactive = true;
      auto& taught = Game::Player().Tutorial;
      // This lesson is recorded by ingredient in TutorialFood, while the dessert and extra filling
      // lessons use TutorialFoodType.
      if (!taught.TutorialFoodExist(::Ingredient::Cup)) taught.TutorialFood.push_back(::Ingredient::Cup);
      EndOfLesson();
      return {};
    }
    default:
      return {};
  }
}
