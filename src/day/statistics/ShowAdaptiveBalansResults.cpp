/*
 * Formats the balance record of the café being played as a text table and switches that text on
 * and off with a set of marker objects. Update compares the markers with the text's own enabled
 * flag and acts only when they disagree, so it rebuilds the table once at each switch to visible
 * and not on every frame it stays up.
 */
#include "day/statistics/ShowAdaptiveBalansResults.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "data/Game.h"
#include "data/Today.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

ENGINE_COMPONENT(ShowAdaptiveBalansResults) {
  type.Field("viewSize", &ShowAdaptiveBalansResults::viewSize)
      .Field("viewMarks", &ShowAdaptiveBalansResults::viewMarks)
      .Field("_text", &ShowAdaptiveBalansResults::_text);
}

std::string ShowAdaptiveBalansResults::Format(const BalansData& record, int viewSize) {
  std::string out = "[Adaptive balance information]\n";
  const int lines = static_cast<int>(record.Stats.size());
  // A viewSize of zero or less gives no rows, which also keeps the inner loop, whose step is
  // viewSize, from never advancing.
  const int rows = viewSize > 0 ? std::min(lines, viewSize) : 0;
  for (int r = 0; r < rows; ++r) {
    for (int i = r; i < lines; i += viewSize) {
      const StatsData& s = record.Stats[static_cast<std::size_t>(i)];
      char cell[96];
      std::snprintf(cell, sizeof cell, "Lvl/Day %2d/%2d: %2d %2.3f %5d\t\t", s.lvl + 1, s.day + 1, s.pow,
                    std::pow(record.delta, static_cast<float>(s.pow)), s.moneyOfDay);
      out += cell;
    }
    out += "\n";
  }
  return out;
}

void ShowAdaptiveBalansResults::Awake() {
  if (!_text) _text = GetComponent<engine::Text>();
  Refresh();
}

bool ShowAdaptiveBalansResults::AnyMarkActive() const {
  return std::any_of(viewMarks.begin(), viewMarks.end(),
                     [](const engine::Ref<engine::GameObject>& mark) { return mark && mark->activeInHierarchy(); });
}

void ShowAdaptiveBalansResults::Update() {
  if (!_text) return;
  const bool shown = _text->Enabled();
  if (shown && !AnyMarkActive()) _text->Enabled(false);
  if (!shown && AnyMarkActive()) {
    Refresh();
    _text->Enabled(true);
  }
}

void ShowAdaptiveBalansResults::Refresh() {
  if (_text) _text->text = Format(Game::Player().AdaptiveBalansPrersonal(Today::Restaurant()), viewSize);
}
