#pragma once
// ShowNewIngridients: presents the ingredients that become available today (one per café scene).
// After the start window closes, each new ingredient is shown large in the middle of the screen
// with a glow, then flies to the storage that holds it; only then does the day start.
//
//   Start              hides the picture and the glow.
//   ShowAllNew()       at café level 0 registers EndShowNewIngridients at once; otherwise runs
//                      the presentation (below). The day flow calls it when the start window
//                      closes.
//   WorldToScreen(p)   p relative to the canvas centre in canvas units: p's viewport point by the
//                      main camera times the canvas size, minus half the canvas size.
//   PictureName(i)     the name of i's picture under "NewFoodViewer/": its enumeration name;
//                      Sauce is "Sauce" + the "Sauce" upgrade level of the fifth café's record
//                      (0 when the player has no such record or level).
//
// The presentation runs on real time (the time scale does not slow it):
//   1. the new ingredients (FoodStorage::ThisAccessDayForIngridients); 1 second;
//   2. none left: EndShowNewIngridients is registered, and it is over;
//   3. the first one's picture "NewFoodViewer/<name>" (a missing one is the error line
//      "NewFoodViewer/<name> not found", the picture is shown without a sprite) goes on the
//      picture at its native size, in the middle; the picture and the glow are shown and
//      `_soundGlow` plays;
//   4. 3 seconds; then a flight of 0.5 seconds to the first storage of that ingredient in the
//      scene (for a cup, failing a storage: the mixer): the picture moves from the middle to the
//      target's point on the canvas while it shrinks from twice to half its size. The scale is
//      not reset, so the next picture shows at half size until its own flight. An ingredient
//      with no target shrinks where it is;
//   5. the picture and the glow are hidden, the ingredient is done; on with 2.
// When the component cannot run the presentation (its object is inactive) the day starts at
// once all the same.
//
// Scene data: `_ingridient` (the picture), `_glow`, `_canvas` (the canvas's rectangle),
// `_soundGlow` (optional).
#include <string>
#include <vector>

#include "core/events/TypeEvent.h"
#include "data/FoodEnums.h"
#include "day/NewIngredientsShow.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec.h"
#include "platform/audio/AudioClip.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

class ShowNewIngridients final : public NewIngredientsShow {
 public:
  static constexpr const char* kFolder = "NewFoodViewer/";
  static constexpr float kFirstWait = 1.f;
  static constexpr float kShowSeconds = 3.f;
  static constexpr float kFlightSeconds = 0.5f;

  // EndShowNewIngridients (NewIngredientsShow) is registered when the presentation is over, or
  // skipped.

  engine::Ref<engine::Image> _ingridient;
  engine::Ref<engine::GameObject> _glow;
  engine::Ref<engine::RectTransform> _canvas;
  engine::AudioClipPtr _soundGlow;
  // The ingredients still to present.
  std::vector<::Ingredient> _newIngridients;

  void ShowAllNew() override;
  engine::Vec2 WorldToScreen(engine::Vec3 position) const;
  static std::string PictureName(::Ingredient ingredient);

 protected:
  void Start() override;

 private:
  engine::Routine Presentation();
  engine::Routine Fly(engine::Vec2 endPoint);
  void ShowPicture(::Ingredient ingredient);
  void Hide();
  // The world point the ingredient flies to; none when nothing in the scene holds it.
  static bool Target(::Ingredient ingredient, engine::Vec3& point);
};
