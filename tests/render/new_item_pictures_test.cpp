// The pictures that present a newly unlocked ingredient (NewFoodViewer/<ingredient>): one for
// every ingredient a café unlocks, and each shows the item as the kitchen shows it: the mixer's
// drink is its pink cup, not a blue glass; the coffee, the cutlet, the sausage and the bun are
// the kitchen's own pictures of them.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "picture.h"

namespace fs = std::filesystem;
using render::Picture;
using render::Rgba;

namespace {

const fs::path kSprites = fs::path(CAFE_ASSETS_DIR) / "sprites";

nlohmann::json Read(const fs::path& file) {
  std::ifstream in(file);
  return nlohmann::json::parse(in, nullptr, false);
}

// The file of a sprite of the manifest.
fs::path FileOf(const nlohmann::json& manifest, const std::string& sprite) {
  const std::string file = manifest.at(sprite).at("file");
  const std::string twemoji = "@twemoji/";
  if (file.starts_with(twemoji)) return fs::path(CAFE_TWEMOJI_DIR) / file.substr(twemoji.size());
  return kSprites / file;
}

TEST(NewItemPicturesTest, EveryIngredientACafeUnlocksHasOne) {
  const nlohmann::json manifest = Read(kSprites / "manifest.json");
  const nlohmann::json game = Read(fs::path(CAFE_ASSETS_DIR) / "config" / "Game.json");
  ASSERT_TRUE(manifest.is_object() && game.is_object());
  int ingredients = 0;
  for (const auto& cafe : game.at("Restaurants"))
    for (const auto& unlock : cafe.at("FoodAccessDays")) {
      const std::string sprite = "NewFoodViewer/" + unlock.at("Food").get<std::string>();
      ++ingredients;
      ASSERT_TRUE(manifest.contains(sprite)) << sprite;
      EXPECT_TRUE(Picture::Load(FileOf(manifest, sprite))) << sprite << ": the picture does not decode";
    }
  EXPECT_GE(ingredients, 10);
}

TEST(NewItemPicturesTest, EachShowsTheItemInTheKitchensColours) {
  const nlohmann::json manifest = Read(kSprites / "manifest.json");
  struct Case {
    const char* ingredient;
    const char* what;
    Rgba colour;        // the item's own colour in the kitchen's picture of it
    double atLeast;     // share of the picture's pixels
    std::optional<Rgba> absent = std::nullopt;
  };
  const Case cases[] = {
      {"Cup", "the mixer's pink drink (mixer_liquid_1)", {244, 143, 177}, 0.15, Rgba{85, 172, 238}},
      {"Coffee", "the coffee seen through the glass (coffee_liquid behind coffee_cup)", {143, 104, 101}, 0.04},
      {"Cutlet", "a cooked cutlet (cutlet_cooked)", {138, 75, 56}, 0.15},
      {"Sausage", "a cooked sausage (sausage_cooked)", {193, 72, 58}, 0.1},
      {"Bun", "the bun's golden lid (bun_top)", {244, 169, 80}, 0.15},
  };
  for (const Case& c : cases) {
    const std::string sprite = std::string("NewFoodViewer/") + c.ingredient;
    ASSERT_TRUE(manifest.contains(sprite)) << sprite;
    const std::optional<Picture> picture = Picture::Load(FileOf(manifest, sprite));
    ASSERT_TRUE(picture) << sprite;
    const int w = picture->width(), h = picture->height();
    const double share = static_cast<double>(picture->CountNear(0, 0, w, h, c.colour, 12)) / (w * h);
    EXPECT_GE(share, c.atLeast) << sprite << " should show " << c.what << " (" << share << ")";
    if (c.absent)
      EXPECT_EQ(picture->CountNear(0, 0, w, h, *c.absent, 12), 0) << sprite << ": a colour the item does not have";
  }
}

}  // namespace
