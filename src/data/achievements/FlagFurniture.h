#pragma once
// FlagFurniture: a piece of the café's decoration earned with an achievement (a banner on the
// wall). When it first becomes active it stays shown exactly when achievement `_achievementID`
// (an index into the café's achievement records) is complete, every level reached and
// collected; with an index outside the records it hides itself.
#include "platform/Component.h"

class FlagFurniture final : public engine::Component {
 public:
  int _achievementID = 0;

 protected:
  void Awake() override;
};
