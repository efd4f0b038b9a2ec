/*
 * Moves a scroll view so that one café's picture rests at its centre, and shows the buttons that
 * fit that café. Arrows, scrollToIndex and the end of a drag all set targetIndex and call
 * beginScroll, which turns it into a normalised position and a direction; Update then runs
 * calculate each frame while needCalculate is set. The end of a snap raises EndDrag, then
 * refreshes the buttons, then tells the onChangeScroll listeners. Independently, position changes
 * of the scroll view reach changeScroll, which rescales the pictures.
 */
#include "menus/selection/ScrollingMenu.h"

#include <cmath>
#include <limits>

#include "audio/AudioController.h"
#include "core/StringExt.h"
#include "data/Game.h"
#include "data/Today.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"
#include "platform/Localization.h"
#include "platform/Time.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/RectTransform.h"

ENGINE_COMPONENT(ScrollingMenu) {
  type.Field("speedMove", &ScrollingMenu::speedMove)
      .Field("Scele", &ScrollingMenu::Scele)
      .Field("_arrLeft", &ScrollingMenu::_arrLeft)
      .Field("_arrRight", &ScrollingMenu::_arrRight)
      .Field("_playButton", &ScrollingMenu::_playButton)
      .Field("_comingSoonButton", &ScrollingMenu::_comingSoonButton)
      .Field("_buyButton", &ScrollingMenu::_buyButton)
      .Field("_comingSoonText", &ScrollingMenu::_comingSoonText)
      .Field("_sound", &ScrollingMenu::_sound)
      .Field("targetIndex", &ScrollingMenu::targetIndex)
      .Field("needCalculate", &ScrollingMenu::needCalculate)
      .Field("mustPosScroll", &ScrollingMenu::mustPosScroll)
      .Step("scrollLeft", &ScrollingMenu::scrollLeft)
      .Step("scrollRight", &ScrollingMenu::scrollRight)
      .Step("scrollToIndex", &ScrollingMenu::scrollToIndex)
      .Step("ClickOnRestaurant", &ScrollingMenu::ClickOnRestaurant);
}

namespace {

engine::Vec2 ScreenCentre(const engine::GameObject& object) {
  const engine::UiPlacement place = engine::PlacementOf(object);
  const engine::ScreenRect rect = place.OnScreen();
  return {rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f};
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}

}  // namespace

void ScrollingMenu::Awake() {
  if (!scrollRect) scrollRect = GetComponent<engine::ScrollRect>();
  if (scrollRect) {
    content = scrollRect->content;
    // The listener captures this object, so its id is kept for OnDestroy to remove it.
    _scrollListener =
        scrollRect->onValueChanged.AddListener([this](engine::Vec2 position) { changeScroll(position); });
  }
  engine::Time::timeScale(1.f);
  // The caption is set here, not bound to a term: a new language shows it again.
  _languageListener = engine::Localization::AddChangeListener([this] {
    // During a snap the refresh can wait: calculate calls UpdateInfo when the snap ends.
    if (!needCalculate) UpdateInfo();
  });
}

void ScrollingMenu::OnDestroy() {
  if (scrollRect) scrollRect->onValueChanged.RemoveListener(_scrollListener);
  engine::Localization::RemoveChangeListener(_languageListener);
}

void ScrollingMenu::Start() {
  posMaxScale = ScreenCentre(*gameObject());
  // Set here as well because beginScroll returns early with fewer than two cafés; the first Update
  // then still reaches calculate, which shows the buttons of a lone café.
  needCalculate = true;
  const auto* layout = content ? content->GetComponent<engine::HorizontalLayoutGroup>() : nullptr;
  // The scale lost per unit of distance: a spacing of 400 gives 0.5 / 400 = 0.00125, so a picture
  // 400 away has lost half its size. Without a positive spacing the step is 0 and the pictures
  // keep full size.
  changeScaleStep = layout && layout->spacing > 0.f ? 0.5f / layout->spacing : 0.f;
  scrollToIndex(Game::IndexLastRestaurant());
  // changeScroll measures where the pictures are on screen, so they are laid out before it is
  // called.
  if (layout) const_cast<engine::HorizontalLayoutGroup*>(layout)->SetLayout();
  if (scrollRect) changeScroll(scrollRect->normalizedPosition());
}

void ScrollingMenu::Update() {
  if (needCalculate) calculate();
}

void ScrollingMenu::OnBeginDrag(const engine::PointerEventData&) {
  StartDrag.Register();
  // This drops a snap still under way; its EndDrag is not raised, and the one that follows the
  // player's release takes its place.
  needCalculate = false;
}

void ScrollingMenu::OnEndDrag(const engine::PointerEventData&) {
  targetIndex = getVisibleIndexObj();
  beginScroll();
  if (_sound) AudioController::PlaySound(_sound, 1.f);
}

int ScrollingMenu::Count() const { return content ? content->gameObject()->childCount() : 0; }

engine::GameObject* ScrollingMenu::getObjectByIndex(int index) const {
  if (!content || index < 0 || index >= Count()) return nullptr;
  return content->gameObject()->GetChild(index);
}

int ScrollingMenu::getVisibleIndexObj() const {
  if (Count() < 2) return 0;
  const engine::Vec2 centre = ScreenCentre(*gameObject());
  int nearest = 0;
  float best = std::numeric_limits<float>::max();
  for (int i = 0; i < Count(); ++i) {
    const float distance = (ScreenCentre(*getObjectByIndex(i)) - centre).Length();
    if (distance < best) {
      best = distance;
      nearest = i;
    }
  }
  return nearest;
}

bool ScrollingMenu::NearestIsFirst() const { return getVisibleIndexObj() == 0; }
bool ScrollingMenu::NearestIsLast() const { return getVisibleIndexObj() == Count() - 1; }

void ScrollingMenu::scrollRight() {
  // Both the picture nearest the centre and the target are checked. Quick taps add up: with 5
  // cafés and target 2, two taps give 4 even before the pictures arrive, and a third leaves it at
  // 4.
  if (!NearestIsLast() && targetIndex + 1 < Count()) ++targetIndex;
  beginScroll();
}

void ScrollingMenu::scrollLeft() {
  if (!NearestIsFirst() && targetIndex > 0) --targetIndex;
  beginScroll();
}

void ScrollingMenu::scrollToIndex(int index) {
  // An index out of range keeps the old target but still starts a snap to it; scrollAt relies on
  // this check for steps past the ends.
  if (index >= 0 && index < Count()) targetIndex = index;
  beginScroll();
}

void ScrollingMenu::scrollAt(int step) { scrollToIndex(targetIndex + step); }

void ScrollingMenu::beginScroll() {
  if (Count() < 2) return;
  // A drag raises StartDrag twice, when it begins and again here on release, before a single
  // EndDrag. Listeners must bear the repeat.
  StartDrag.Register();
  needCalculate = true;
  // Spreads the cafés evenly over 0 to 1: with 5 cafés, target 2 gives 2 / 4 = 0.5. The early
  // return above keeps the divisor from being zero.
  mustPosScroll = static_cast<float>(targetIndex) / static_cast<float>(Count() - 1);
  const float now = scrollRect ? scrollRect->horizontalNormalizedPosition() : 0.f;
  if (std::fabs(mustPosScroll) < 0.1f)
    direction = -1;
  else if (mustPosScroll >= 0.9f)
    direction = 1;
  else
    direction = now < mustPosScroll ? 1 : -1;
}

void ScrollingMenu::calculate() {
  if (!scrollRect) {
    needCalculate = false;
    return;
  }
  // Unscaled time keeps the snap moving while game time is stopped. At speed 2 a frame of 0.016
  // seconds moves the position by 0.032.
  float a = scrollRect->horizontalNormalizedPosition() +
            speedMove * static_cast<float>(direction) * engine::Time::unscaledDeltaTime();
  const float gap = mustPosScroll - a;
  const int sign = gap > 0.f ? 1 : (gap < 0.f ? -1 : 0);
  // The sign test catches a step past the target: from 0.48 towards 0.5, a step of 0.032 gives
  // 0.512, the gap turns negative while direction is 1, and the snap ends. It also ends at once
  // when the carousel already stands on its target.
  if (sign != direction || std::fabs(a - mustPosScroll) < 0.01f) {
    needCalculate = false;
    EndDrag.Register();
    SetActive(_arrLeft, targetIndex != 0);
    // Shown without a condition, before UpdateInfo, which hides it again on the last café.
    SetActive(_arrRight, true);
    UpdateInfo();
    onChangeScroll.Invoke(targetIndex);
    // Lands exactly on the target, so the last step's remainder or overshoot does not stay.
    a = mustPosScroll;
  }
  scrollRect->horizontalNormalizedPosition(a);
}

void ScrollingMenu::changeScroll(engine::Vec2) {
  if (!Scele || !content) return;
  for (int i = 0; i < Count(); ++i) {
    engine::GameObject* child = getObjectByIndex(i);
    const float c = std::fabs(ScreenCentre(*child).x - posMaxScale.x) * changeScaleStep;
    // With a step of 0.00125, a picture 200 from the centre gets 1 - 0.25 = 0.75; from 400
    // outwards the scale stays at 0.5.
    const float s = c > 0.5f ? 0.5f : 1.f - c;
    child->localScale({s, s, 0.f});
  }
}

void ScrollingMenu::ClickOnRestaurant(int index) {
  if (index != targetIndex) return;
  engine::Button* button = nullptr;
  switch (Game::RestaurantAvailability(index)) {
    case RestaurantAvailabilityType::Open: button = _playButton.get(); break;
    case RestaurantAvailabilityType::Buy: button = _buyButton.get(); break;
    default: button = _comingSoonButton.get(); break;
  }
  // Runs the listeners bound to the button, so a tap on the picture takes the same path as a tap
  // on the button.
  if (button) button->onClick.Invoke();
}

void ScrollingMenu::ShowButton(engine::Button* button, const char* term) {
  if (button == nullptr) return;
  button->gameObject()->SetActive(true);
  if (_comingSoonText) _comingSoonText->text = StringExt::Locale(term);
}

void ScrollingMenu::UpdateInfo() {
  const int t = targetIndex;
  Today::MenuRestaurant(t);
  if (t + 1 >= Count()) SetActive(_arrRight, false);
  for (engine::Button* button : {_playButton.get(), _comingSoonButton.get(), _buyButton.get()})
    if (button) button->gameObject()->SetActive(false);
  // No button, no caption: the caption belongs to the button shown.
  if (_comingSoonText) _comingSoonText->text.clear();

  const int configured = static_cast<int>(Game::Config().Restaurants.size());
  // LastAvailableRestaurant acts as a count: a value of 3 lets indexes 0, 1 and 2 through,
  // provided they are configured.
  const bool released = t >= 0 && t < configured && t < Game::Config().LastAvailableRestaurant;
  const auto& owned = Game::Player().Restaurants;
  // The first café counts as open even without a player record; the others need a record marked
  // open.
  const bool open = t == 0 || (t > 0 && t < static_cast<int>(owned.size()) && owned[static_cast<size_t>(t)].IsOpen);
  if (released && open) {
    ShowButton(_playButton.get(), "ButtonPlay");
    return;
  }
  switch (Game::RestaurantAvailability(t)) {
    case RestaurantAvailabilityType::LevelCondition:
    case RestaurantAvailabilityType::AvailabilytyCondition:
      ShowButton(_comingSoonButton.get(), "ClosedTitle");
      break;
    case RestaurantAvailabilityType::Buy: ShowButton(_buyButton.get(), "ButtonBuy"); break;
    case RestaurantAvailabilityType::NotCreated: ShowButton(_comingSoonButton.get(), "ComingSoon"); break;
    // An Open café that did not pass the released test ends here, with no button and the caption
    // left empty.
    default: break;
  }
}
