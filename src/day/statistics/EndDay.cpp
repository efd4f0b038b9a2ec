/*
 * Presents the finished day from LevelStatistic's tally and the café's level. Show fills every
 * text at once; the window's animation steps then replay the coins and tips as counts from zero,
 * light the stars and play the sounds. A day is lost when at least one customer left with no mood,
 * and that one test picks the texts, the button picture and the star count. The steps read the
 * tally and the level anew when they run, so they depend on the day's state staying in place while
 * the window is open.
 */
#include "day/statistics/EndDay.h"

#include <algorithm>
#include <cmath>

#include "audio/AudioController.h"
#include "core/StringExt.h"
#include "data/Game.h"
#include "data/Saturate.h"
#include "data/achievements/AchievementController.h"
#include "data/achievements/AchievementMark.h"
#include "day/IngameProcessController.h"
#include "platform/ComponentRegistry.h"
#include "platform/Log.h"
#include "platform/Time.h"
#include "platform/ui/Image.h"
#include "scenes/SceneSwitcher.h"

// Animations reach the steps by these strings, so renaming one breaks its caller. Show and Close
// are overloaded; the casts pick the version without arguments and the one taking a scene name.
ENGINE_COMPONENT(EndDay) {
  type.Field("_anim", &EndDay::_anim)
      .Field("_shadowAnim", &EndDay::_shadowAnim)
      .Field("ViewMark", &EndDay::ViewMark)
      .Field("_soundShow", &EndDay::_soundShow)
      .Field("_soundClose", &EndDay::_soundClose)
      .Field("_state", &EndDay::_state)
      .Field("_prewWindow", &EndDay::_prewWindow)
      .Field("_replaySprite", &EndDay::_replaySprite)
      .Field("_playButton", &EndDay::_playButton)
      .Field("_levelStatistic", &EndDay::_levelStatistic)
      .Field("_coinsForDay", &EndDay::_coinsForDay)
      .Field("_coinsGet", &EndDay::_coinsGet)
      .Field("_coinsTip", &EndDay::_coinsTip)
      .Field("_level", &EndDay::_level)
      .Field("_clientsStatistic", &EndDay::_clientsStatistic)
      .Field("_estimate", &EndDay::_estimate)
      .Field("_fire", &EndDay::_fire)
      .Field("_resultText", &EndDay::_resultText)
      .Field("b1", &EndDay::b1)
      .Field("b2", &EndDay::b2)
      .Field("b3", &EndDay::b3)
      .Field("btnPop", &EndDay::btnPop)
      .Field("_achievementWarning", &EndDay::_achievementWarning)
      .Field("_Stars", &EndDay::_Stars)
      .Field("_headerText", &EndDay::_headerText)
      .Field("_confettiAnim", &EndDay::_confettiAnim)
      .Step("Show", static_cast<void (EndDay::*)()>(&EndDay::Show))
      .Step("Close", static_cast<void (EndDay::*)(const std::string&)>(&EndDay::Close))
      .Step("SetLevelUp", &EndDay::SetLevelUp)
      .Step("StartViewNumbers", &EndDay::StartViewNumbers)
      .Step("ActiveStars", &EndDay::ActiveStars)
      .Step("ShowLevelUpNumber", &EndDay::ShowLevelUpNumber)
      .Step("PlayFire", &EndDay::PlayFire)
      .Step("ShowButtonEvent", &EndDay::ShowButtonEvent);
}

namespace {

void ShowNumber(const engine::Ref<engine::Text>& text, long long number) {
  if (text) text->text = StringExt::Format("{0}", number);
}

void ShowTerm(const engine::Ref<engine::LocalizedText>& text, const char* term) {
  if (text) text->SetTerm(term);
}

int CafeLevel() { return IngameProcessController::CurrentRestaurant().Level; }

}  // namespace

// --- creation and destruction ----------------------------------------------------------------

void EndDay::Awake() {
  Window::Awake();
  if (!_levelStatistic) _levelStatistic = engine::FindObjectOfType<LevelStatistic>(true);
  // The level-up event outlives this window, so OnDestroy must take back the same handler.
  IngameProcessController::LevelUp.Subscribe(Core::Handler(this, &EndDay::SetLevelUp));
}

void EndDay::OnDestroy() {
  IngameProcessController::LevelUp.Unsubscribe(Core::Handler(this, &EndDay::SetLevelUp));
}

// --- showing and closing ---------------------------------------------------------------------

void EndDay::Show() { Show(kShowDelay); }

void EndDay::Show(float deley) {
  AchievementMark::Need();
  // Filled before the base class starts the delay, so the texts are ready when the window appears.
  Fill();
  Window::Show(deley);
}

void EndDay::Fill() {
  const bool lost = DayLost();
  if (_playButton) {
    _playButton->SetActive(true);
    if (lost) {
      if (auto* picture = _playButton->GetComponent<engine::Image>()) picture->sprite = _replaySprite;
    }
  }
  if (_achievementWarning) _achievementWarning->SetActive(AchievementController::PlayerHaveAchievemet());

  // Without a tally the counts are zero and DayLost is false, so the window shows "0/0" with the
  // winning texts.
  const LevelStatistic* tally = _levelStatistic.get();
  const int clients = tally ? tally->ClientsCount() : 0;
  const int left = tally ? tally->ClientsLeft() : 0;
  ShowNumber(_level, SaturatingAdd(CafeLevel(), 1));
  ShowNumber(_coinsGet, tally ? tally->Coins() : 0);
  ShowNumber(_coinsTip, tally ? tally->Tips() : 0u);
  // ClientsCount includes the lost customers, so they are subtracted: 10 who left, 3 of them lost,
  // gives "7/10".
  if (_clientsStatistic) _clientsStatistic->text = StringExt::Format("{0}/{1}", clients - left, clients);
  ShowTerm(_resultText, lost ? "Win_window_fail" : "Win_window_level_up");
  ShowTerm(_headerText, lost ? "Win_window_lose" : "Win_Window_Text");
}

void EndDay::Close(const std::string& NameScene) {
  // The rating prompt is never due yet: once it is, it takes NameScene and switches itself.
  if (auto* switcher = engine::FindObjectOfType<SceneSwitcher>()) {
    if (NameScene == kRestart) {
      switcher->RestartRestaurant();
    } else {
      engine::Log::Message("~CloseWnd");
      switcher->SwitchWithOutAnimation(NameScene);
    }
  } else {
    engine::Log::Error("EndDay: no scene switcher in the scene, cannot go to " + NameScene);
  }
  // Runs on every path, even when no switcher was found, so the window does not stay open after a
  // failed switch. The base version is named because this class overloads Close.
  Window::Close(0.f);
}

void EndDay::SetLevelUp() {
  if (_anim) _anim->SetBool("LevelUp", true);
  // No 1 is added here, unlike in Fill: the level has already risen when this event comes, so both
  // show the same number for a won day.
  ShowNumber(_level, CafeLevel());
}

// --- animation steps -------------------------------------------------------------------------

void EndDay::StartViewNumbers(int i) {
  const LevelStatistic* tally = _levelStatistic.get();
  switch (i) {
    case 0:
      Play(b1);
      break;
    case 1:
      Play(b2);
      // The count overwrites the final number that Fill has put in the same text, starting again
      // from 0.
      StartRoutine(ShowTimeTextNumber(_coinsGet, kCountSeconds, tally ? tally->Coins() : 0, 0));
      break;
    case 2:
      Play(b3);
      StartRoutine(ShowTimeTextNumber(_coinsTip, kCountSeconds,
                                      tally ? static_cast<int>(tally->Tips()) : 0, 0));
      break;
    default:
      break;
  }
}

engine::Routine EndDay::ShowTimeTextNumber(engine::Ref<engine::Text> _text, float _time,
                                           int _eNumber, int _sNumber) {
  float remaining = _time;
  // The text is tested again after each frame's wait, so the count ends quietly if the text is
  // destroyed meanwhile.
  while (_text) {
    remaining -= engine::Time::unscaledDeltaTime();
    // The share of the time used up, capped at 1 so that a long last frame cannot overshoot; a
    // `_time` of 0 or less goes straight to the end number. Counting 0 to 90 in 2/3 s, with 1/3 s
    // remaining the share is 0.5 and the text shows 45.
    const float share = _time > 0.f ? std::min(1.f, (_time - remaining) / _time) : 1.f;
    const float value = static_cast<float>(_sNumber) + share * static_cast<float>(_eNumber - _sNumber);
    ShowNumber(_text, std::llround(std::nearbyint(value)));
    // Checked after the text is written, so the end number is shown before the routine finishes.
    if (remaining < 0.f) break;
    co_await engine::WaitFrame();
  }
}

void EndDay::ActiveStars() {
  const int per = LevelsPerStar();
  if (per == 0) return;
  // Integer division drops an unfinished star. With 50 configured levels `per` is 10: Level 23
  // after a won day gives 2 stars, and Level 19 after a lost day counts as 20 and also gives 2.
  const int earned = (DayLost() ? SaturatingAdd(CafeLevel(), 1) : CafeLevel()) / per;
  // The scene may hold fewer stars than were earned; the cap keeps the index inside `_Stars`.
  const int shown = std::min(earned, static_cast<int>(_Stars.size()));
  for (int star = 0; star < shown; ++star)
    if (_Stars[static_cast<std::size_t>(star)]) _Stars[static_cast<std::size_t>(star)]->SetBool("Active", true);
}

void EndDay::ShowLevelUpNumber() {
  const int number = SaturatingAdd(CafeLevel(), 1);
  ShowNumber(_level, number);
  const int per = LevelsPerStar();
  // The zero test must come first, since `% per` would divide by zero. The remainder test allows
  // for a `per` that is not a multiple of 10: with 60 levels `per` is 12, so 40 passes (remainder
  // 4, star 3) while 30 does not (remainder 6).
  if (per == 0 || number % 10 != 0 || number % per > 4) return;
  const int star = number / per;
  // Stars are numbered from 1 here but stored from 0, hence the `- 1` in the index.
  if (star >= 1 && star <= static_cast<int>(_Stars.size()) && _Stars[static_cast<std::size_t>(star - 1)])
    _Stars[static_cast<std::size_t>(star - 1)]->SetTrigger("View");
}

void EndDay::PlayFire() {
  if (!_fire) return;
  if (_confettiAnim) {
    // The object is activated before the trigger is set, so the animator is active when it
    // receives it.
    _confettiAnim->gameObject()->SetActive(true);
    _confettiAnim->SetTrigger("Action");
  }
  Play(_fire);
}

void EndDay::ShowButtonEvent() { Play(btnPop); }

// --- helpers ---------------------------------------------------------------------------------

bool EndDay::DayLost() const { return _levelStatistic && _levelStatistic->ClientsLeft() > 0; }

int EndDay::LevelsPerStar() {
  const auto& cafes = Game::Config().Restaurants;
  const auto index = static_cast<std::size_t>(IngameProcessController::Restaurant());
  // The cast turns a negative restaurant number into a huge index, so this one comparison rejects
  // both ends of the range. Callers take 0 as "no stars" and must test it before dividing.
  if (index >= cafes.size()) return 0;
  return static_cast<int>(cafes[index].Levels.size()) / 5;
}

void EndDay::Play(const engine::AudioClipPtr& clip) {
  if (clip) AudioController::PlaySound(clip, 1.f);
}
