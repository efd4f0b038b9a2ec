#pragma once
// The kitchens of cafés 1 to 4 for their lesson scripts, on the lesson player (LessonTest), with
// the real food classes of those cafés. OpenCafe(café) makes that café (a copy of café 0's
// configuration, its foods unlocked at level 0) the one played, fills the food registry with its
// templates, builds its stations and gives them to the lesson:
//
//   Rock    circle bases (FoodCookableBase, filled while raw, one FirstFilling) at (-6, 3),
//           amanitas (FirstFilling) at (-3, 3), a plate at (-4, -1), the forge (a griddle unit)
//           at (0, -1);
//   Kawai   the same with white biscuits (FoodBiscuitBase, an Interlayer while raw) and jam;
//   Geek    boxes (FoodBox: noodles, then a powdering) at (-6, 3), white noodles
//           (FoodNoodleBase) at (-3, 3), constructors (a cookable Powdering) at (0, 3), a plate,
//           a griddle unit whose food lies on Body/Place beside its front edge Body/Edge, a
//           coffee machine at (4, -1);
//   Mexico  pitas (FoodPita, filled once baked, one ExtraFilling) at (-6, 3), Mexican tomatoes
//           (ExtraFilling) at (0, 3), a MexicanPlate at (-4, -1), a griddle unit at (0, -1).
//
// The names of the storages follow the lesson's fields: `bases` (_bunContainer or
// _circleContainer), `toppings` (_sausageContainer, _firstContainer or _extraContainer) and
// `seconds` (_secondContainer); `cooker` is the forge or the griddle.
#include <initializer_list>
#include <vector>

#include "kitchen/food/FoodBiscuitBase.h"
#include "kitchen/food/FoodBox.h"
#include "kitchen/food/FoodCookableBase.h"
#include "kitchen/food/FoodPita.h"
#include "kitchen/food/FoodSimpleCookable.h"
#include "kitchen/plates/MexicanPlate.h"
#include "tutorials/lesson_fixture.h"

// The cafés, by index.
enum class LessonCafe { Rock = 1, Kawai = 2, Geek = 3, Mexico = 4 };

class CafeLessonTest : public LessonTest {
 protected:
  void OpenCafe(LessonCafe which) {
    switch (which) {
      case LessonCafe::Rock: OpenForgeCafe(Ingredient::CircleBase, Ingredient::Amanita); break;
      case LessonCafe::Kawai: OpenForgeCafe(Ingredient::BiscuitWhite, Ingredient::Jam); break;
      case LessonCafe::Geek: OpenGeek(); break;
      case LessonCafe::Mexico: OpenMexico(); break;
    }
    ASSERT_EQ(IngameProcessController::Restaurant(), static_cast<int>(which));
  }

  Container* bases = nullptr;
  Container* toppings = nullptr;
  Container* seconds = nullptr;
  Plate* plate = nullptr;
  Griddle* cooker = nullptr;
  CoffeeMachine* machine = nullptr;

 private:
  void Unlock(std::initializer_list<Ingredient> foods, LessonCafe which) {
    for (Ingredient food : foods) SetAccessDay(food, 0);
    PlayCafe(static_cast<int>(which));
  }

  // A base template of 1.2 x 0.8 whose fillings start on its child "Content".
  template <class B>
  B* Base(const char* name, Ingredient ingredient, std::vector<FoodType> options,
          FoodType ordered) {
    B* made = FoodTemplate<B>(name, ingredient, FoodType::Base, 1.2f, 0.8f);
    made->_optionsFillings = std::move(options);
    made->_optionsFillingsPropertis = {{ordered, 1, 1}};
    made->_offsetFilling = {0.f, 0.2f, 0.f};
    made->_placeContent = engine::GameObject::Create("Content", made->gameObject());
    made->_placeContent->localPosition({0.f, 0.1f, 0.f});
    return made;
  }

  template <class C>
  static void Looks(C& cookable, float w, float h) {
    cookable._raw = cookable._cooked = cookable._burnt = Picture(w, h);
  }

  void OpenForgeCafe(Ingredient baseIngredient, Ingredient toppingIngredient) {
    const bool biscuit = baseIngredient == Ingredient::BiscuitWhite;
    Unlock({baseIngredient, toppingIngredient}, biscuit ? LessonCafe::Kawai : LessonCafe::Rock);
    FoodCookableBase* base = nullptr;
    if (biscuit) {
      auto* made = Base<FoodBiscuitBase>("Biscuit", baseIngredient,
                                         {FoodType::Interlayer, FoodType::Powdering},
                                         FoodType::Interlayer);
      made->_offsetFillingTransform = engine::GameObject::Create("Interlayer", made->gameObject());
      made->_additionalOffsetFilling = engine::GameObject::Create("Powdering", made->gameObject());
      made->_rawFull = made->_cookedFull = Picture(1.2f, 0.9f);
      base = made;
    } else {
      base = Base<FoodCookableBase>("Circle base", baseIngredient, {FoodType::FirstFilling},
                                    FoodType::FirstFilling);
    }
    Looks(*base, 1.2f, 0.8f);
    base->EnableCookableState = StateCookable::Raw;
    const FoodType toppingType = biscuit ? FoodType::Interlayer : FoodType::FirstFilling;
    auto* topping = FoodTemplate<FoodSimple>(biscuit ? "Jam" : "Amanita", toppingIngredient,
                                             toppingType, 0.6f, 0.3f);
    storage->_foods = {base, topping};

    bases = Storage("Bases", base, {-6.f, 3.f});
    toppings = Storage("Toppings", topping, {-3.f, 3.f});
    plate = MakePlate();
    cooker = MakeGriddle("Forge");
    OpenKitchen();
    tutorial->_circleContainer = bases;
    tutorial->_firstContainer = toppings;
    tutorial->_plate = plate;
    tutorial->_forge = cooker;
  }

  void OpenGeek() {
    Unlock({Ingredient::Box, Ingredient::NoodleWhite, Ingredient::Constructor}, LessonCafe::Geek);
    auto* box = Base<FoodBox>("Box", Ingredient::Box, {FoodType::FirstFilling, FoodType::Powdering},
                              FoodType::FirstFilling);
    auto* noodles = FoodTemplate<FoodNoodleBase>("Noodles", Ingredient::NoodleWhite,
                                                 FoodType::FirstFilling, 0.8f, 0.4f);
    Looks(*noodles, 0.8f, 0.4f);
    auto* constructor = FoodTemplate<FoodSimpleCookable>("Constructor", Ingredient::Constructor,
                                                         FoodType::Powdering, 0.6f, 0.3f);
    Looks(*constructor, 0.6f, 0.3f);
    storage->_foods = {box, noodles, constructor};

    bases = Storage("Boxes", box, {-6.f, 3.f});
    toppings = Storage("Noodles", noodles, {-3.f, 3.f});
    seconds = Storage("Constructors", constructor, {0.f, 3.f});
    plate = MakePlate();
    cooker = MakeGriddle("Griddle", {0.f, -1.f}, true);
    machine = MakeCoffeeMachine();
    OpenKitchen();
    tutorial->_bunContainer = bases;
    tutorial->_sausageContainer = toppings;
    tutorial->_secondContainer = seconds;
    tutorial->_plate = plate;
    tutorial->_griddle = cooker;
    tutorial->_coffeeMach = machine;
  }

  void OpenMexico() {
    Unlock({Ingredient::Pita, Ingredient::MexicanTomato}, LessonCafe::Mexico);
    auto* pita = Base<FoodPita>("Pita", Ingredient::Pita, {FoodType::ExtraFilling},
                                FoodType::ExtraFilling);
    Looks(*pita, 1.2f, 0.8f);
    pita->EnableCookableState = StateCookable::Сooked;
    auto* tomato = FoodTemplate<FoodSimple>("Mexican tomato", Ingredient::MexicanTomato,
                                            FoodType::ExtraFilling, 0.6f, 0.3f);
    storage->_foods = {pita, tomato};

    bases = Storage("Pitas", pita, {-6.f, 3.f});
    toppings = Storage("Mexican tomatoes", tomato, {0.f, 3.f});
    plate = MakePlate<MexicanPlate>();
    cooker = MakeGriddle();
    OpenKitchen();
    tutorial->_bunContainer = bases;
    tutorial->_extraContainer = toppings;
    tutorial->_plate = plate;
    tutorial->_griddle = cooker;
  }
};
