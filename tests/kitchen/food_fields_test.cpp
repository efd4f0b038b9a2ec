// The foods' stored fields: their names, the records authored as JSON objects, and copies.
#include <gtest/gtest.h>

#include <map>

#include "kitchen/food/FooFeelingViewType.h"
#include "kitchen/food/FoodBiscuitBase.h"
#include "kitchen/food/FoodBox.h"
#include "kitchen/food/FoodCup.h"
#include "kitchen/food/FoodPita.h"
#include "kitchen/food/WrapperFood.h"
#include "kitchen/food_fixture.h"
#include "platform/ComponentRegistry.h"
#include "platform/ObjectCopy.h"

namespace {

using Json = nlohmann::ordered_json;

// A field read outside any file: problems and sprite look-ups stay here.
class RecordingReader final : public engine::FieldReader {
 public:
  // Kept in the order reported. The tests compare the whole vector, so an extra or repeated
  // problem fails them just as a missing one does.
  std::vector<std::string> errors;
  // Filled by a test before it reads a record, because names are resolved during the read. A name
  // left out resolves to null.
  std::map<std::string, engine::SpritePtr> sprites;

  void Error(const std::string& problem) override { errors.push_back(problem); }
  // Uses find rather than operator[], so asking for an unknown name does not insert an empty entry
  // that would then look registered.
  engine::SpritePtr Sprite(const std::string& name) override {
    const auto found = sprites.find(name);
    return found != sprites.end() ? found->second : nullptr;
  }
  // The records read here hold plain values and sprite names. A request for an object reference is
  // therefore turned into an error, and the callback is dropped without being run.
  void Reference(const Json&, std::function<std::string(engine::GameObject*)>) override {
    errors.push_back("unexpected reference");
  }
};

class FoodFieldsTest : public FoodTest {
 protected:
  // The registered field; null when the type or the field is unknown.
  static const engine::FieldInfo* FieldOf(const char* type, const char* field) {
    const engine::ComponentType* registered = engine::ComponentRegistry::Find(type);
    return registered ? registered->FindField(field) : nullptr;
  }
};

// Compares the registered names with hand-written lists. Both sides are sorted first, so
// registration order is free, but a missing, extra, renamed or doubly registered field fails. The
// names are matched letter for letter, odd spellings included.
TEST_F(FoodFieldsTest, EveryFoodStoresItsFieldsUnderTheirOwnNames) {
  const std::vector<std::string> food{"_interactive", "_foodType", "_ingredient"};
  const std::vector<std::string> cookable{"_raw", "_cooked", "_burnt", "_stateCookable", "_render"};
  const std::vector<std::string> base{
      "_optionsFillings", "_ignoreOrder",  "_optionsFillingsPropertis",
      "_offsetFilling",   "_placeContent", "_top",
      "moveTop",          "_selfRender",   "UnInteractiveOffset",
      "_fillings"};
  // Takes the first list by value and appends to that copy, so food, base and cookable stay
  // unchanged and can be reused in the nested calls below.
  auto with = [](std::vector<std::string> a, const std::vector<std::string>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // A derived type lists its inherited fields too. FoodPita, for instance, is food, base and
  // cookable plus its own five names, while FoodBox has no cookable part.
  const std::map<std::string, std::vector<std::string>> types{
      {"FoodSimple", food},
      {"FoodCup", with(food, {"offset"})},
      {"FoodSimpleCookable", with(food, cookable)},
      {"FoodNoodleBase", with(food, cookable)},
      {"FoodWithFilling", with(food, base)},
      {"FoodCookableBase", with(with(food, base), with(cookable, {"EnableCookableState"}))},
      {"FoodBiscuitBase",
       with(with(food, base),
            with(cookable, {"EnableCookableState", "_additionalOffsetFilling",
                            "_offsetFillingTransform", "_rawFull", "_cookedFull"}))},
      {"FoodPita", with(with(food, base),
                        with(cookable, {"EnableCookableState", "staticOrder", "stateFrontPosition",
                                        "unusualFillingPosition", "unusualFillingType"}))},
      {"FoodBox", with(with(food, base),
                       {"staticOrder", "ingridient", "stateFrontPosition", "_orderPowderings"})},
      {"WrapperFood", with(food, base)},
      {"FooFeelingViewType", {"_listView"}},
  };
  for (const auto& [type, fields] : types) {
    SCOPED_TRACE(type);
    const engine::ComponentType* registered = engine::ComponentRegistry::Find(type);
    // ASSERT leaves the test function, so an unregistered type also stops the check of the types
    // after it in the map.
    ASSERT_NE(registered, nullptr);
    std::vector<std::string> names;
    for (const auto& field : registered->fields) names.push_back(field->name());
    std::vector<std::string> sortedNames = names, sortedFields = fields;
    std::sort(sortedNames.begin(), sortedNames.end());
    std::sort(sortedFields.begin(), sortedFields.end());
    EXPECT_EQ(sortedNames, sortedFields);
  }
}

// Reads JSON into live components, checks the typed values, then dumps the components and expects
// the same JSON. Json keeps keys in insertion order, so the comparison covers the order of keys
// within a record as well.
TEST_F(FoodFieldsTest, RecipeLinesAndViewsAreAuthoredAsObjectsAndWrittenBackAlike) {
  FoodWithFilling* bun = Bun();
  const Json recipe = Json::parse(
      R"([{"Type": 2, "MinCount": 1, "MaxCount": 2}, {"Type": 3, "MinCount": 0, "MaxCount": 1}])");
  RecordingReader reader;
  const engine::FieldInfo* recipeField = FieldOf("FoodWithFilling", "_optionsFillingsPropertis");
  ASSERT_NE(recipeField, nullptr);
  recipeField->Read(*bun, recipe, reader);
  EXPECT_EQ(reader.errors, std::vector<std::string>{});
  // Must be an ASSERT, as the lines below index both elements.
  ASSERT_EQ(bun->OptionsFillingsPropertis().size(), 2u);
  EXPECT_EQ(bun->_optionsFillingsPropertis[0].Type, FoodType::MeatFilling);
  EXPECT_EQ(bun->_optionsFillingsPropertis[0].MinCount, 1);
  EXPECT_EQ(bun->_optionsFillingsPropertis[0].MaxCount, 2);
  EXPECT_EQ(bun->_optionsFillingsPropertis[1].Type, FoodType::ExtraFilling);
  EXPECT_EQ(engine::ComponentRegistry::Dump(*bun)["_optionsFillingsPropertis"], recipe);

  auto* view = Filling(Ingredient::Onion, FoodType::ExtraFilling)
                   ->gameObject()
                   ->AddComponent<FooFeelingViewType>();
  // Enums are authored as numbers: the first row is found below as Pita and Сooked. The second row
  // has a null sprite, which reads without an error, unlike a name the reader does not know.
  const Json views = Json::parse(
      R"([{"ingredient": 58, "state": 1, "sprite": "OnionOnPita"},
          {"ingredient": 0, "state": 0, "sprite": null}])");
  reader.sprites["OnionOnPita"] = Sprite("OnionOnPita");
  const engine::FieldInfo* viewField = FieldOf("FooFeelingViewType", "_listView");
  ASSERT_NE(viewField, nullptr);
  viewField->Read(*view, views, reader);
  EXPECT_EQ(reader.errors, std::vector<std::string>{});
  EXPECT_EQ(view->View(Ingredient::Pita, StateCookable::Сooked), reader.sprites["OnionOnPita"]);
  // Pita is listed for the cooked state alone, so asking for it raw matches neither row and gives
  // null.
  EXPECT_EQ(view->View(Ingredient::Pita, StateCookable::Raw), nullptr);
  EXPECT_EQ(engine::ComponentRegistry::Dump(*view)["_listView"], views);
}

// Feeds one bad record per case and expects exactly one message. A bad value is prefixed with its
// key, as in "MinCount: ...", while a non-object element or an unknown key has no prefix.
TEST_F(FoodFieldsTest, AMistakenRecordIsReportedByItsKey) {
  struct Case {
    const char* type;
    const char* field;
    const char* json;
    const char* error;
  };
  // In the second record Type is valid, so the single expected error also shows that a good key
  // beside a bad one goes unreported.
  const Case cases[] = {
      {"FoodWithFilling", "_optionsFillingsPropertis", "[3]", "expected an object, got an integer"},
      {"FoodWithFilling", "_optionsFillingsPropertis", R"([{"Type": 2, "Max": 1}])",
       "unknown key 'Max'"},
      {"FoodBox", "_optionsFillingsPropertis", R"([{"MinCount": "one"}])",
       "MinCount: expected an integer, got a string"},
      {"FooFeelingViewType", "_listView", R"([{"sprite": "Nowhere"}])",
       "sprite: missing sprite 'Nowhere'"},
      {"FooFeelingViewType", "_listView", R"([{"state": 1.5}])",
       "state: expected an integer, got a number"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    // A FoodBox is also a FoodWithFilling, so one object serves the cases of both types. The view
    // component sits on the same object for the remaining cases.
    FoodWithFilling* bun = MakeBase<FoodBox>("Box", Ingredient::Box, {});
    auto* view = bun->gameObject()->AddComponent<FooFeelingViewType>();
    // Both branches must share a type for the result to bind as a reference. The cast makes the
    // first a Component, and *bun then converts to its base.
    engine::Component& target =
        std::string(c.type) == "FooFeelingViewType" ? static_cast<engine::Component&>(*view) : *bun;
    RecordingReader reader;
    const engine::FieldInfo* field = FieldOf(c.type, c.field);
    ASSERT_NE(field, nullptr);
    field->Read(target, Json::parse(c.json), reader);
    EXPECT_EQ(reader.errors, std::vector<std::string>{c.error});
  }
}

// Copies a base that already holds two fillings and checks that lists, child nodes and component
// references were carried over, with the references pointing into the copy rather than back at the
// original.
TEST_F(FoodFieldsTest, ACopyOfAFilledBaseCarriesItsOwnFillings) {
  FoodWithFilling* bun = Bun({1.f, 0.f, 0.f});
  bun->_optionsFillingsPropertis = {{FoodType::MeatFilling, 1, 1}};
  bun->_ignoreOrder = {Ingredient::Cheese};
  FoodSimple* tomato = Filling(Ingredient::Tomato, FoodType::ExtraFilling);
  // The view is attached before copying, so that a component on a nested filling is covered too.
  tomato->gameObject()->AddComponent<FooFeelingViewType>()->_listView = {
      {Ingredient::Bun, StateCookable::Сooked, Sprite("TomatoOnBun")}};
  ASSERT_TRUE(bun->TryAddFilling(tomato, false));
  ASSERT_TRUE(bun->TryAddFilling(Filling(Ingredient::Cheese, FoodType::ExtraFilling), false));

  FoodWithFilling* copy = engine::Instantiate(bun);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy, bun);
  const std::vector<FoodSimple*> fillings = copy->Fillings();
  ASSERT_EQ(fillings.size(), 2u);
  for (FoodSimple* filling : fillings) {
    EXPECT_EQ(filling->gameObject()->parent(), copy->gameObject());
    EXPECT_NE(filling, tomato);
    EXPECT_FALSE(filling->Interactive()) << "a filling cannot be picked off the copy";
  }
  EXPECT_TRUE(copy->Interactive());
  EXPECT_EQ(copy->Ingredients(), bun->Ingredients());
  // These three fields refer to objects inside the base. Had the copy kept the original pointers,
  // the parents would be bun's object and the renderer would be bun's.
  EXPECT_EQ(copy->_placeContent->parent(), copy->gameObject());
  EXPECT_EQ(copy->_top->gameObject()->parent(), copy->gameObject());
  EXPECT_EQ(copy->_selfRender.get(), copy->GetComponent<engine::SpriteRenderer>());
  ASSERT_EQ(copy->OptionsFillingsPropertis().size(), 1u);
  EXPECT_EQ(copy->OptionsFillingsPropertis()[0].Type, FoodType::MeatFilling);
  EXPECT_EQ(copy->IgnoreOrder(), bun->IgnoreOrder());
  // The tomato was added first, so index 0 is its copy.
  const auto* copiedView = fillings[0]->GetComponent<FooFeelingViewType>();
  ASSERT_NE(copiedView, nullptr);
  EXPECT_EQ(copiedView->View(Ingredient::Bun)->name, "TomatoOnBun");

  // Destroying the original and running a step exposes a copy whose list still points at the
  // original's fillings.
  engine::Destroy(bun->gameObject());
  Step();
  EXPECT_EQ(copy->Fillings().size(), 2u) << "the copy does not lean on the original";
}

}  // namespace
