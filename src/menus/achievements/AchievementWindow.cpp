/*
 * Fills the list of achievements for the selected café and pays out what the player collects.
 * Refresh does the main work: it brings the records up to date, sorts their positions, reuses the
 * cells already under `_content`, copies more when short, and gives each cell in use a tap handler
 * that carries its record's position. A tap leads to OnGetAchievement, which pays and then runs
 * Refresh again, so the list is redrawn from the records and not patched cell by cell.
 */
#include "menus/achievements/AchievementWindow.h"

#include <algorithm>
#include <string>

#include "audio/AudioController.h"
#include "data/Game.h"
#include "data/achievements/AchievementController.h"
#include "menus/upgrades/UpgradeOffer.h"
#include "platform/Clock.h"
#include "platform/ComponentRegistry.h"
#include "platform/Culture.h"
#include "platform/GameObject.h"
#include "platform/ObjectCopy.h"

ENGINE_COMPONENT(AchievementWindow) {
  type.Base<Window>()
      .Field("_cell", &AchievementWindow::_cell)
      .Field("_content", &AchievementWindow::_content)
      .Field("_wariningLable", &AchievementWindow::_wariningLable)
      .Field("_costImages", &AchievementWindow::_costImages)
      .Field("_soundGetAchiv", &AchievementWindow::_soundGetAchiv)
      .Field("_customBurnView", &AchievementWindow::_customBurnView)
      .Step("Refresh", &AchievementWindow::Refresh)
      .Step("OnGetAchievement", &AchievementWindow::OnGetAchievement);
}

namespace {

// Null when the café is outside the player's list, so callers check before use. The pointer leads
// into the player's own data: whatever is changed through it changes the saved progress.
std::vector<AchievementDate>* RecordsOf(int cafe) {
  auto& cafes = Game::Player().Restaurants;
  if (cafe < 0 || cafe >= static_cast<int>(cafes.size())) return nullptr;
  return &cafes[static_cast<std::size_t>(cafe)].Achievements;
}

// A range check that leans on Null and BanerTutorial being the first and last kinds. A kind added
// after BanerTutorial counts as unknown until the upper bound is moved. Null itself passes, so an
// achievement without a reward logs nothing.
bool KnownReward(AchievementPriceType type) {
  return static_cast<int>(type) >= static_cast<int>(AchievementPriceType::Null) &&
         static_cast<int>(type) <= static_cast<int>(AchievementPriceType::BanerTutorial);
}

// A value without a name is written as its number, so the log line still tells which event is
// meant.
std::string EventText(EventAchievementType type) {
  const std::string_view name = EnumName(type);
  return name.empty() ? std::to_string(static_cast<int>(type)) : std::string(name);
}

void UnknownReward(const AchievementDate& record) {
  OnceLog("Achievement Window: the reward of '" + EventText(record._config.Event) + "' is of kind " +
          std::to_string(static_cast<int>(record.CurrentLevel().PriceType)) +
          ", which the game does not know; it pays nothing.");
}

}  // namespace

void AchievementWindow::Awake() {
  AchievementController::UpdatePlayerAchievement(-1);
  Window::Awake();
}

void AchievementWindow::Show(float deley) {
  // The cells are filled before the base window opens, so it opens with its content in place.
  Refresh();
  Window::Show(deley);
}

void AchievementWindow::Close(float deley) {
  // The cells leave the list at once (they are destroyed at the end of the frame), so a show in
  // the same frame makes new ones.
  if (_content) {
    // A copy of the list, because each SetParent below takes a child out of `_content` and would
    // change the list being walked.
    const std::vector<engine::GameObject*> cells = _content->children();
    for (engine::GameObject* cell : cells) {
      cell->SetActive(false);
      cell->SetParent(gameObject(), false);
      engine::Destroy(cell);
    }
  }
  Window::Close(deley);
}

// `position` is the place in the displayed order, not the record index that OnGetAchievement
// takes. Null when out of range or when that child has no AchievementCell.
AchievementCell* AchievementWindow::Cell(int position) const {
  if (!_content || position < 0 || position >= _content->childCount()) return nullptr;
  return _content->GetChild(position)->GetComponent<AchievementCell>();
}

void AchievementWindow::Refresh() {
  AchievementController::UpdatePlayerAchievement(-1);
  // Off first; the loop at the end turns it on again for a cell whose collect button shows. On an
  // early return it stays off.
  if (_wariningLable) _wariningLable->SetActive(false);
  const int cafe = GetCurrentRestaurant();
  std::vector<AchievementDate>* records = RecordsOf(cafe);
  if (records == nullptr || !_content) return;

  // Positions into the records, not copies, so that after sorting a cell can still name its record
  // to OnGetAchievement.
  std::vector<int> ordered;
  for (int i = 0; i < static_cast<int>(records->size()); ++i) {
    const AchievementDate& record = (*records)[static_cast<std::size_t>(i)];
    if (record.LevelsCount() == 0) {
      OnceLog("Achievement Window: '" + EventText(record._config.Event) +
              "' has no levels configured; it is not shown.");
      continue;
    }
    ordered.push_back(i);
  }
  // Sort key: 0 with a reward waiting, 1 in progress, 3 completed. Records 0, 1, 2 with keys 1, 3,
  // 0 are shown in the order 2, 0, 1; equal keys keep the order of the records.
  const auto key = [records](int i) {
    const AchievementDate& r = (*records)[static_cast<std::size_t>(i)];
    return (r.AchiveDo() ? 0 : 1) + (r.IsComplite() ? 2 : 0);
  };
  std::stable_sort(ordered.begin(), ordered.end(), [&key](int a, int b) { return key(a) < key(b); });

  std::vector<AchievementCell*> cells;
  for (engine::GameObject* child : _content->children())
    if (auto* cell = child->GetComponent<AchievementCell>()) cells.push_back(cell);
  // A failed copy must end the loop, since `cells` would stop growing and the condition would hold
  // forever. The loop below walks the cells, so it copes with fewer cells than achievements.
  while (_cell && cells.size() < ordered.size())
    if (AchievementCell* copy = engine::Instantiate(_cell, _content.get())) cells.push_back(copy);
    else break;

  for (std::size_t position = 0; position < cells.size(); ++position) {
    AchievementCell& cell = *cells[position];
    cell.gameObject()->SetActive(position < ordered.size());
    if (position >= ordered.size()) continue;
    const int index = ordered[position];
    const AchievementDate& record = (*records)[static_cast<std::size_t>(index)];
    // The order matters for reused cells. ClearCost removes the previous reward picture, which
    // SetCost would leave in place for a kind without one. UpdateView drops the old tap handlers,
    // so AddClick has to follow it, and it also sets the button state read by IsGetBtnActive.
    cell.ClearCost();
    cell.UpdateView(record);
    SetCost(cell, record.CurrentLevel(), cafe);
    if (!KnownReward(record.CurrentLevel().PriceType)) UnknownReward(record);
    cell.AddClick([this, index] { OnGetAchievement(index); });
    if (cell.IsGetBtnActive() && _wariningLable) _wariningLable->SetActive(true);
  }
}

// Coins and crystals set a sprite on the cell, while banners attach a freshly made view object. A
// missing sprite, view maker or view leaves the cell without a picture, as ClearCost left it.
void AchievementWindow::SetCost(AchievementCell& cell, const AchievementConfigLevel& level, int cafe) const {
  auto attach = [&cell](AchiveFlagView* view) {
    if (view) cell.SetCostObject(view->gameObject());
  };
  switch (level.PriceType) {
    case AchievementPriceType::Coin:
      if (!_costImages.empty()) cell.SetCostImage(_costImages[0]);
      break;
    case AchievementPriceType::Crystal:
      if (_costImages.size() > 1) cell.SetCostImage(_costImages[1]);
      break;
    case AchievementPriceType::BanerBurnFood:
      if (_customBurnView) attach(_customBurnView->Get(cafe));
      break;
    case AchievementPriceType::BanerClientExpel:
      if (_customBurnView) attach(_customBurnView->GetSmile());
      break;
    case AchievementPriceType::BanerTutorial:
      if (_customBurnView) attach(_customBurnView->GetTutorial());
      break;
    default:
      break;
  }
}

void AchievementWindow::OnGetAchievement(int _index) {
  std::vector<AchievementDate>* records = RecordsOf(GetCurrentRestaurant());
  if (records && _index >= 0 && _index < static_cast<int>(records->size())) {
    AchievementDate& record = (*records)[static_cast<std::size_t>(_index)];
    const AchievementConfigLevel waiting = record.CurrentLevel();
    // Checked before GetLevel collects the reward, because UnknownReward reads the kind from the
    // record's current level.
    if (record.AchiveDo() && !KnownReward(waiting.PriceType)) UnknownReward(record);
    if (const std::optional<AchievementConfigLevel> level = record.GetLevel()) {
      if (_soundGetAchiv) AudioController::PlaySound(_soundGetAchiv, 1.f);
      // A negative count becomes 0 before the cast; without the clamp, -5 would turn into
      // 4294967291 coins or crystals.
      const auto amount = static_cast<uint32_t>(std::max(0, level->PriceCount));
      if (level->PriceType == AchievementPriceType::Crystal) Game::AddMoney(0, amount);
      if (level->PriceType == AchievementPriceType::Coin) Game::AddMoney(amount, 0);
      if (record._config.Event == EventAchievementType::ClientServedGood)
        Game::Player().LastAchiviementGet = engine::Culture::Current().FormatGeneral(engine::Clock::Now());
    }
  }
  // Runs even when nothing was collected, so a stale cell is brought back in line with its record.
  Refresh();
}
