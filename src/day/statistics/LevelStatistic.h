#pragma once
// LevelStatistic: the day's tally (coins, tips, the mood of every customer who left) and the
// per-spot patience scaler. Payments become the player's money at once; at the end of the day
// the takings go to the café's record, two achievements are fed and the progress is saved.
//
// MoodScaler()[spot]: a customer's patience drains at frame time / MoodScaler()[its spot]; built
// anew at every StartInit from the decoration and plate upgrades, multiplied by the special
// visitors' factors while they are present.
//
// Creation (Awake): saves the progress, finds the scene's generator (`_hg`, when not set), starts
// the tally at zero, subscribes Init to IngameProcessController::StartInit and OnBin to
// TrashCan::UseTrashCan. Destruction takes back every subscription it made, on the static
// channels and on the generator, customers and visitors still alive.
//
//   Init()             s = "MoodChange" of the current level of "BackgroundView" (1 without one)
//                      x "MoodChange" of "PlateView" (1 without one); one scaler entry of s per
//                      stand position; logs "Start mood scale = <s>"; listens to the generator's
//                      OnHeroSpawn, EndDay and NPCSpawn (once, however often StartInit comes).
//   HeroSpawn(hero)    listens to the customer's HeroExit and HeroPay.
//   HeroExit(mood)     appends the mood of a customer who started to leave.
//   OnHeroPayd(c, t, hero)  adds c and t to the day; coins fly from the customer to the coin
//                      counter (`_coinsEffectPoint`) and "+<c + t>" floats up from it for 2 s;
//                      logs "Payd <c> - <t>"; the player gets c + t coins at once.
//   OnBin(coins)       the trash can has charged `coins`: a few coins fly from the counter to the
//                      can (`_coinsEffectPointBin`) and "-<coins>" floats down from the counter.
//                      The day's takings do not change.
//   OnNPCSpawn(v)      listens to the visitor's OnMoodChangerStart and OnMoodChangerEnd.
//   OnMoodChange(f, spot)  scaler[spot] x= f and the spot's StartMoodChange(f); a spot outside
//                      the stand positions (-1) means every spot, in order.
//   OnDayEnd()         the café's Coints += Tips + Coins; GetTips measured against Tips;
//                      ClientServedGood when no customer left below 0.75 (a day without
//                      customers too); logs "Day end: Type Day = Common|Tutorial"; saves.
//
// Scene data: `_coinsEffect` (CoinsParticle template), `_coinsEffectPoint`,
// `_coinsEffectPointBin`, `_textEffect` (TextEffect template), `_tutorialDay` (not read), `_hg`.
// A template or point that is not set leaves out its effect, never the money.
#include <cstdint>
#include <string>
#include <vector>

#include "day/customers/Hero.h"
#include "day/customers/MoodChanger.h"
#include "day/statistics/CoinsParticle.h"
#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Ref.h"
#include "platform/Vec.h"
#include "widgets/TextEffect.h"

class HeroesGenerator;

class LevelStatistic : public engine::Component {
 public:
  static constexpr float kGoodMood = 0.75f;
  static constexpr float kTextSeconds = 2.f;

  static std::vector<float>& MoodScaler();
  // The scaler of one spot; 1 for a spot outside the array.
  static float MoodScalerAt(int spot);

  int Coins() const { return _coins; }
  uint32_t Tips() const { return _tips; }
  int ClientsCount() const { return static_cast<int>(_heroesMoods.size()); }
  // Customers lost today: moods of 0 or less.
  int ClientsLeft() const;

  // Today's tally: each customer's mood when it left, the coins and the tips.
  std::vector<float> _heroesMoods;
  int _coins = 0;
  uint32_t _tips = 0;
  engine::Ref<CoinsParticle> _coinsEffect;
  engine::Ref<engine::GameObject> _coinsEffectPoint;
  engine::Ref<engine::GameObject> _coinsEffectPointBin;
  engine::Ref<engine::GameObject> _tutorialDay;
  engine::Ref<HeroesGenerator> _hg;
  engine::Ref<TextEffect> _textEffect;

  void Init();
  void HeroSpawn(Hero* _newHero);
  void HeroExit(float _mood);
  void OnHeroPayd(uint32_t coins, uint32_t tips, Hero* hero);
  void OnNPCSpawn(IMoodChanger* _moodChanger);
  void OnMoodChange(float _mood, int _spot);
  void OnBin(uint32_t coins);
  void OnDayEnd();

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  struct Visitor {
    engine::Ref<engine::Component> owner;
    MoodChanger* changer;
  };

  // Copies of the templates, placed and started; nothing when a template is not set.
  void FlyCoins(engine::Vec3 from, engine::Vec3 to, bool pay);
  void FloatText(engine::Vec3 from, engine::Vec3 displacement, const std::string& text);
  void ListenToGenerator(bool listen);
  // "MoodChange" of the café's current level of `item`; 1 when it has none.
  static float MoodFactor(const std::string& item);

  std::vector<engine::Ref<Hero>> _customers;
  std::vector<Visitor> _visitors;
  bool _listeningToGenerator = false;
};
