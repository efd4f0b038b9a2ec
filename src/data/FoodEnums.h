#pragma once
// What a food is: its role in an order (FoodType), what it is made of (Ingredient) and how far it
// has cooked (StateCookable). Ingredients are stored by number in the progress record and in the
// configuration, so their numbers never change; new ones go at the end.
#include <cstdint>

#include "data/config/EnumNames.h"

enum class FoodType : int32_t {
  Garbage = 0,
  Base = 1,
  MeatFilling = 2,
  ExtraFilling = 3,
  Dessert = 4,
  Drink = 5,
  FirstFilling = 6,
  Interlayer = 7,
  Powdering = 8,
};

// `Tetacle` (23) and `Tentacle` (47) are two different ingredients.
enum class Ingredient : int32_t {
  Bun = 0,
  Sausage = 1,
  Coffee = 2,
  Tomato = 3,
  Egg = 4,
  Cutlet = 5,
  Bacon = 6,
  Cheese = 7,
  Salad = 8,
  Olive = 9,
  Cheesecake = 10,
  Cupcake = 11,
  Bananacake = 12,
  Rainbowcake = 13,
  Cup = 14,
  CircleBase = 15,
  StarBase = 16,
  Amanita = 17,
  Eyes = 18,
  EyesCake = 19,
  GreenPepper = 20,
  GreenSpider = 21,
  Skull = 22,
  Tetacle = 23,
  Snake = 24,
  RockCup = 25,
  BiscuitWhite = 26,
  BiscuitBlack = 27,
  Chocolate = 28,
  WhippedCream = 29,
  Strawberry = 30,
  Watermelow = 31,
  Kiwi = 32,
  Jam = 33,
  Icecream = 34,
  Donut = 35,
  KawaiCup = 36,
  NoodleWhite = 37,
  NoodleBlack = 38,
  Constructor = 39,
  CrystallCake = 40,
  Dice = 41,
  FuzzyCake = 42,
  GamepadCake = 43,
  Hen = 44,
  MonsterCake = 45,
  Shrimp = 46,
  Tentacle = 47,
  GeekCup = 48,
  Box = 49,
  Cactus = 50,
  MexicanCheese = 51,
  Corn = 52,
  MexicanHen = 53,
  HotCake = 54,
  HumanCake = 55,
  Onion = 56,
  Pinata = 57,
  Pita = 58,
  Sauce = 59,
  SkullCake = 60,
  MexicanTomato = 61,
  MexicanCup = 62,
};

// The name of value 1 begins with the Cyrillic capital Es (U+0421), not a Latin C. Only the
// number is ever stored.
enum class StateCookable : int32_t {
  Raw = 0,
  Сooked = 1,
  Burnt = 2,
};

template <>
struct EnumNames<FoodType> {
  static constexpr std::string_view Type = "FoodType";
  static constexpr std::array<std::string_view, 9> Names{
      "Garbage", "Base",         "MeatFilling", "ExtraFilling", "Dessert",
      "Drink",   "FirstFilling", "Interlayer",  "Powdering"};
};

template <>
struct EnumNames<Ingredient> {
  static constexpr std::string_view Type = "Ingredient";
  static constexpr std::array<std::string_view, 63> Names{
      "Bun",          "Sausage",     "Coffee",        "Tomato",      "Egg",
      "Cutlet",       "Bacon",       "Cheese",        "Salad",       "Olive",
      "Cheesecake",   "Cupcake",     "Bananacake",    "Rainbowcake", "Cup",
      "CircleBase",   "StarBase",    "Amanita",       "Eyes",        "EyesCake",
      "GreenPepper",  "GreenSpider", "Skull",         "Tetacle",     "Snake",
      "RockCup",      "BiscuitWhite", "BiscuitBlack", "Chocolate",   "WhippedCream",
      "Strawberry",   "Watermelow",  "Kiwi",          "Jam",         "Icecream",
      "Donut",        "KawaiCup",    "NoodleWhite",   "NoodleBlack", "Constructor",
      "CrystallCake", "Dice",        "FuzzyCake",     "GamepadCake", "Hen",
      "MonsterCake",  "Shrimp",      "Tentacle",      "GeekCup",     "Box",
      "Cactus",       "MexicanCheese", "Corn",        "MexicanHen",  "HotCake",
      "HumanCake",    "Onion",       "Pinata",        "Pita",        "Sauce",
      "SkullCake",    "MexicanTomato", "MexicanCup"};
};

template <>
struct EnumNames<StateCookable> {
  static constexpr std::string_view Type = "StateCookable";
  static constexpr std::array<std::string_view, 3> Names{"Raw", "Сooked", "Burnt"};
};

// The name tables line up with the values.
static_assert(EnumName(FoodType::Powdering) == "Powdering");
static_assert(EnumName(Ingredient::Tetacle) == "Tetacle");
static_assert(EnumName(Ingredient::Tentacle) == "Tentacle");
static_assert(EnumName(Ingredient::MexicanCup) == "MexicanCup");
static_assert(EnumName(StateCookable::Burnt) == "Burnt");
