/*
 * Presents a queue of ingredients one at a time and registers EndShowNewIngridients when it is
 * empty. ShowAllNew either registers that event at once or starts Presentation, which fills
 * _newIngridients from the food storage and, for each entry, shows the picture, looks up a target
 * in the scene, flies the picture there and hides it. Target yields a world point and
 * WorldToScreen turns it into the canvas offset that Fly moves towards. The day waits for the
 * event, so a new path through ShowAllNew has to end in it too.
 */
#include "tutorials/ShowNewIngridients.h"

#include <algorithm>

#include "audio/AudioController.h"
#include "core/events/StaticChannels.h"
#include "data/Game.h"
#include "data/config/EnumNames.h"
#include "day/IngameProcessController.h"
#include "kitchen/machines/Mixer.h"
#include "kitchen/storage/Container.h"
#include "kitchen/storage/FoodStorage.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Resources.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

ENGINE_COMPONENT(ShowNewIngridients) {
  type.Field("_ingridient", &ShowNewIngridients::_ingridient)
      .Field("_glow", &ShowNewIngridients::_glow)
      .Field("_canvas", &ShowNewIngridients::_canvas)
      .Field("_soundGlow", &ShowNewIngridients::_soundGlow)
      .Field("_newIngridients", &ShowNewIngridients::_newIngridients);
}

namespace {

constexpr ::Ingredient kCups[] = {::Ingredient::Cup, ::Ingredient::RockCup, ::Ingredient::KawaiCup,
                                  ::Ingredient::GeekCup, ::Ingredient::MexicanCup};
// The café whose "Sauce" upgrade names the sauce's picture.
constexpr std::size_t kSauceCafe = 4;

bool IsCup(::Ingredient ingredient) {
  return std::find(std::begin(kCups), std::end(kCups), ingredient) != std::end(kCups);
}

}  // namespace

void ShowNewIngridients::Start() { Hide(); }

void ShowNewIngridients::ShowAllNew() {
  if (IngameProcessController::CurrentRestaurant().Level == 0) {
    EndShowNewIngridients.Register();
    return;
  }
  const engine::RoutineHandle presentation = StartRoutine(Presentation());
  // A presentation that cannot run must not hold the day back.
  if (!presentation.Running()) EndShowNewIngridients.Register();
}

std::string ShowNewIngridients::PictureName(::Ingredient ingredient) {
  const std::string name(EnumName(ingredient));
  if (ingredient != ::Ingredient::Sauce) return name;
  const auto& cafes = Game::Player().Restaurants;
  // The size is checked first, since the player's record may hold fewer than five cafés; level 2
  // gives "Sauce2", no record "Sauce0".
  const int level = cafes.size() > kSauceCafe ? cafes[kSauceCafe].Levels.Get("Sauce", 0) : 0;
  return name + std::to_string(level);
}

engine::Vec2 ShowNewIngridients::WorldToScreen(engine::Vec3 position) const {
  const engine::Camera* camera = engine::Camera::main();
  if (camera == nullptr || !_canvas) return {0.f, 0.f};
  const engine::Vec3 viewport = camera->WorldToViewportPoint(position);
  const engine::Vec2 size = _canvas->size();
  // On a 1920x1080 canvas the viewport point (0.75, 0.5) gives 1440 - 960 = 480 and 540 - 540 = 0:
  // right of the centre, at mid height.
  return {viewport.x * size.x - size.x * 0.5f, viewport.y * size.y - size.y * 0.5f};
}

engine::Routine ShowNewIngridients::Presentation() {
  const FoodStorage* storage = FoodStorage::instans();
  // Without a storage the list is empty, so the routine only waits out the first second and
  // registers the end.
  _newIngridients = storage ? storage->ThisAccessDayForIngridients() : std::vector<::Ingredient>{};
  co_await engine::WaitRealSeconds(kFirstWait);
  while (!_newIngridients.empty()) {
    const ::Ingredient ingredient = _newIngridients.front();
    ShowPicture(ingredient);
    co_await engine::WaitRealSeconds(kShowSeconds);
    engine::Vec3 target;
    // Target runs before WorldToScreen reads target; when it finds nothing the end point is the
    // centre, so the picture only shrinks.
    const engine::Vec2 endPoint = Target(ingredient, target) ? WorldToScreen(target)
                                                             : engine::Vec2{0.f, 0.f};
    co_await Fly(endPoint);
    Hide();
    _newIngridients.erase(_newIngridients.begin());
  }
  EndShowNewIngridients.Register();
}

void ShowNewIngridients::ShowPicture(::Ingredient ingredient) {
  const std::string path = kFolder + PictureName(ingredient);
  const engine::SpritePtr sprite = engine::Resources::LoadSprite(path);
  if (!sprite) engine::Log::Error(path + " not found");
  if (_ingridient) {
    _ingridient->sprite = sprite;
    _ingridient->SetNativeSize();
    engine::GameObject* picture = _ingridient->gameObject();
    // Undoes the shift left by the previous flight.
    picture->localPosition({0.f, 0.f, 0.f});
    if (auto* rect = picture->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = {0.f, 0.f};
    picture->SetActive(true);
    _ingridient->Enabled(true);
  }
  if (_glow) _glow->SetActive(true);
  if (_soundGlow) AudioController::PlaySound(_soundGlow, 1.f);
}

engine::Routine ShowNewIngridients::Fly(engine::Vec2 endPoint) {
  // Kept in double: thirty frames of 1/60 s must end the half second, not leave a sliver of it.
  double remaining = kFlightSeconds;
  do {
    co_await engine::WaitFrame();
    remaining -= engine::Time::unscaledDeltaTime();
    // In a do-while, continue goes to the condition, so the flight still ends on time without a
    // picture.
    if (!_ingridient) continue;
    // The last frame can take remaining below zero; the clamp makes the flight end exactly on the
    // end point at scale 0.5.
    const float left = static_cast<float>(std::clamp(remaining, 0.0, double{kFlightSeconds}));
    const float f = (kFlightSeconds - left) / kFlightSeconds;
    engine::GameObject* picture = _ingridient->gameObject();
    if (auto* rect = picture->GetComponent<engine::RectTransform>())
      rect->anchoredPosition = {endPoint.x * f, endPoint.y * f};
    // At left = 0.5 the scale is 2, at 0.25 it is 1.25 and at 0 it is 0.5.
    const float scale = 0.5f + 1.5f * left / kFlightSeconds;
    picture->localScale({scale, scale, scale});
  } while (remaining > 0.0);
}

void ShowNewIngridients::Hide() {
  if (_glow) _glow->SetActive(false);
  if (!_ingridient) return;
  // The picture's object goes inactive, unless this component lives on or beneath it.
  engine::GameObject* picture = _ingridient->gameObject();
  // Deactivating an object above this one would switch this component off with it, so only the
  // image is disabled then.
  if (gameObject()->IsChildOf(*picture)) _ingridient->Enabled(false);
  else picture->SetActive(false);
}

bool ShowNewIngridients::Target(::Ingredient ingredient, engine::Vec3& point) {
  for (const Container* storage : engine::FindObjectsOfType<Container>()) {
    if (storage->Ingridient() != ingredient) continue;
    point = storage->gameObject()->position();
    return true;
  }
  // Containers were tried first, so the mixer is a fallback, and just for the kinds in kCups.
  if (!IsCup(ingredient)) return false;
  const Mixer* mixer = engine::FindObjectOfType<Mixer>();
  if (mixer == nullptr) return false;
  point = mixer->gameObject()->position();
  return true;
}
