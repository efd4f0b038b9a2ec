#pragma once
// ShowAdaptiveBalansResults: a text for testers with the adaptive balance's record of the café
// being played. It shows while any of `viewMarks` is active (a development build toggles its mark
// with F9, DevelopmentKeyToggle) and hides while none is.
//
//   Refresh()   "[Adaptive balance information]\n", then min(lines, viewSize) rows; row r holds the
//               record's lines r, r + viewSize, r + 2 viewSize, ..., each as
//               "Lvl/Day  L/ D:  P F.FFF     M" (level + 1, day + 1, pow, delta^pow, the day's
//               money) followed by two tabs; every row ends with "\n".
#include <string>
#include <vector>

#include "platform/Component.h"
#include "platform/Ref.h"
#include "platform/ui/Text.h"

struct BalansData;

class ShowAdaptiveBalansResults final : public engine::Component {
 public:
  int viewSize = 20;
  std::vector<engine::Ref<engine::GameObject>> viewMarks;
  engine::Ref<engine::Text> _text;

  void Refresh();
  static std::string Format(const BalansData& record, int viewSize);

 protected:
  void Awake() override;
  void Update() override;

 private:
  bool AnyMarkActive() const;
};
