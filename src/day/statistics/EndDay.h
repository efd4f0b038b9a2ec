#pragma once
// EndDay: the results window of a working day: the takings, the served and lost customers, the
// café's level and stars, and the way on (replay or another scene).
//
//   Show()            fills the window from the day's tally and opens it after 1.66 s of real
//                     time: the play button shown (with `_replaySprite` after a lost day), the
//                     achievement mark while a reward of the café waits, the level "Level + 1",
//                     coins and tips, "served/total" customers, and the result and header terms
//                     ("Win_window_fail" / "Win_window_lose" after a lost day, otherwise
//                     "Win_window_level_up" / "Win_Window_Text"). Every show refills it, so it can
//                     be shown again after another window closed over it; Show(deley) fills it
//                     the same way. It also asks the menu's achievements mark to play its
//                     animation when the menu is back (AchievementMark).
//   Close(NameScene)  "Restart" replays the café (SceneSwitcher::RestartRestaurant); any other
//                     name logs "~CloseWnd" and switches there without the curtain
//                     (SwitchWithOutAnimation); then the window closes at once.
//   SetLevelUp()      (IngameProcessController::LevelUp) the animator's bool "LevelUp"; the level
//                     text shows the new Level (the number of the day just won).
//
// Steps the window's animations call:
//   StartViewNumbers(i)  0: sound b1; 1: b2 and the coins count up from 0 in 2/3 s; 2: b3 and the
//                        tips count up. The count runs on real time (the game is stopped at the
//                        end of a day) and ends on the exact number.
//   ActiveStars()        per = configured levels / 5; stars earned = (Level + 1 after a lost day,
//                        Level otherwise) / per; the bool "Active" on that many stars.
//   ShowLevelUpNumber()  the level text "Level + 1"; when Level + 1 is a multiple of 10 and
//                        (Level + 1) % per <= 4, the trigger "View" on star (Level + 1) / per.
//   PlayFire()           with `_fire` set: the confetti's object shown, its trigger "Action", the
//                        sound.
//   ShowButtonEvent()    the sound `btnPop`.
// A café with fewer than 5 configured levels has no stars (per would be 0).
//
// Not yet here: the rating prompt (`_estimate`) is never due, so Close always switches.
#include <string>
#include <vector>

#include "day/statistics/LevelStatistic.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Sprite.h"
#include "platform/anim/Animator.h"
#include "platform/audio/AudioClip.h"
#include "platform/ui/LocalizedText.h"
#include "platform/ui/Text.h"
#include "windows/Window.h"

class EndDay : public Window {
 public:
  static constexpr float kShowDelay = 1.66f;
  static constexpr float kCountSeconds = 2.f / 3.f;
  static constexpr const char* kRestart = "Restart";

  engine::SpritePtr _replaySprite;
  engine::Ref<engine::GameObject> _playButton;
  engine::Ref<LevelStatistic> _levelStatistic;
  engine::Ref<engine::Text> _coinsForDay;
  engine::Ref<engine::Text> _coinsGet;
  engine::Ref<engine::Text> _coinsTip;
  engine::Ref<engine::Text> _level;
  engine::Ref<engine::Text> _clientsStatistic;
  engine::Ref<Window> _estimate;
  engine::AudioClipPtr _fire;
  engine::Ref<engine::LocalizedText> _resultText;
  engine::AudioClipPtr b1;
  engine::AudioClipPtr b2;
  engine::AudioClipPtr b3;
  engine::AudioClipPtr btnPop;
  engine::Ref<engine::GameObject> _achievementWarning;
  std::vector<engine::Ref<engine::Animator>> _Stars;
  engine::Ref<engine::LocalizedText> _headerText;
  engine::Ref<engine::Animator> _confettiAnim;

  void Show();
  void Show(float deley) override;
  using Window::Close;
  void Close(const std::string& NameScene);

  void SetLevelUp();
  void StartViewNumbers(int i);
  void ActiveStars();
  void ShowLevelUpNumber();
  void PlayFire();
  void ShowButtonEvent();

  // Counts `_text` up from `_sNumber` to `_eNumber` in `_time` seconds of real time.
  engine::Routine ShowTimeTextNumber(engine::Ref<engine::Text> _text, float _time, int _eNumber,
                                     int _sNumber);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void Fill();
  bool DayLost() const;
  // Configured levels of the café / 5; 0 when it has fewer than 5.
  static int LevelsPerStar();
  static void Play(const engine::AudioClipPtr& clip);
};
