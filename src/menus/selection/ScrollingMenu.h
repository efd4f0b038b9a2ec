#pragma once
// ScrollingMenu: the carousel of the café-selection menu. It sits on the scroll view whose
// content holds one picture per café (a horizontal layout with a fixed spacing) and snaps to the
// selected café after every drag and arrow tap, on real time (the menu may open with game time
// stopped).
//
//   Created            takes the scroll view and its content, follows its position changes
//                      (shrinking the pictures with their distance from the centre when `Scele`),
//                      sets the time scale to 1.
//   First frame        remembers the view's centre on screen, selects the café played last
//                      (Game::IndexLastRestaurant) and snaps there.
//   Drag start / end   the player takes the carousel: StartDrag, no snapping; lets it go: the café
//                      nearest the centre becomes the target, the snap begins, `_sound` plays.
//   scrollLeft/Right   one café to the side (not past the ends), scrollToIndex(i), scrollAt(d).
//   ClickOnRestaurant(i)  a picture tapped: nothing unless it is the selected café; then the play,
//                      buy or coming-soon button is clicked by the café's availability.
//   UpdateInfo()       the arrows and the one state button of the selected café (none when the
//                      café cannot be played, bought or explained), with its caption.
//
// A snap moves the normalised position by `speedMove` per real second towards the target and
// ends within 0.01 of it (or when it would overshoot): EndDrag, both arrows shown (the left one
// hidden on the first café), UpdateInfo(), onChangeScroll(targetIndex).
//
// The selected café is also published to Today::MenuRestaurant, so that windows opened in the
// menu (upgrades, achievements) know which café they are about.
#include "core/events/TypeEvent.h"
#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/Vec.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/Button.h"
#include "platform/ui/PointerHandlers.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/WidgetEvent.h"

class ScrollingMenu final : public engine::Component, public engine::DragHandler {
 public:
  float speedMove = 2.f;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::RectTransform> content;
  int direction = 1;
  bool needCalculate = false;
  int targetIndex = 0;
  float mustPosScroll = 0.f;
  engine::Vec2 posMaxScale;
  float changeScaleStep = 0.f;
  // Told the selected café whenever a snapping movement ends; any number of listeners.
  engine::WidgetEvent<int> onChangeScroll{"onChangeScroll"};
  bool Scele = true;

  Core::TypeEvent<> StartDrag;
  Core::TypeEvent<> EndDrag;

  engine::Ref<engine::GameObject> _arrLeft;
  engine::Ref<engine::GameObject> _arrRight;
  engine::Ref<engine::Button> _playButton;
  engine::Ref<engine::Button> _comingSoonButton;
  engine::Ref<engine::Button> _buyButton;
  engine::Ref<engine::Text> _comingSoonText;
  engine::AudioClipPtr _sound;

  void scrollRight();
  void scrollLeft();
  void scrollToIndex(int index);
  void scrollAt(int step);
  void ClickOnRestaurant(int index);
  void UpdateInfo();

  int Count() const;
  int getTargetIndex() const { return targetIndex; }
  engine::RectTransform* getContent() const { return content.get(); }
  engine::GameObject* getObjectByIndex(int index) const;
  // The café whose picture is nearest the view's centre (the lower index on a tie; 0 with fewer
  // than two cafés).
  int getVisibleIndexObj() const;

  void OnBeginDrag(const engine::PointerEventData& event) override;
  void OnEndDrag(const engine::PointerEventData& event) override;

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void beginScroll();
  void calculate();
  void changeScroll(engine::Vec2 position);
  void ShowButton(engine::Button* button, const char* term);
  // The café nearest the centre is the first / the last.
  bool NearestIsFirst() const;
  bool NearestIsLast() const;

  int _scrollListener = 0;
  int _languageListener = 0;
};
