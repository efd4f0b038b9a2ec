#pragma once
// The keys of the upgradable items the code names. An ingredient's key is the name of its
// Ingredient value, so any ingredient can have an item whether or not it is listed here.
#include <string>

struct UpdateItemsType {
  static std::string CoffeeMachine() { return "CoffeeMachine"; }
  static std::string Mixer() { return "Mixer"; }
  static std::string Plate() { return "Plate"; }
  static std::string Griddle() { return "Griddle"; }
  static std::string MixerCup() { return "MixerCup"; }
  static std::string PlateView() { return "PlateView"; }
  static std::string BackgroundView() { return "BackgroundView"; }
  static std::string Tomato() { return "Tomato"; }
  static std::string Cheese() { return "Cheese"; }
  static std::string Salad() { return "Salad"; }
  static std::string Olive() { return "Olive"; }
  static std::string Amanita() { return "Amanita"; }
  static std::string Tentacle() { return "Tentacle"; }
  static std::string GreenPepper() { return "GreenPepper"; }
  static std::string Eyes() { return "Eyes"; }
  static std::string Snake() { return "Snake"; }
  static std::string RockCup() { return "RockCup"; }
  static std::string Bun() { return "Bun"; }
};
