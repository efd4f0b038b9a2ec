#pragma once
// InGameTutorialController: which lesson runs today, and the end of a lesson.
//
// The day flow sets Type before the day starts; a lesson script sets it back to Free and
// registers EndTutorialTime when the lesson is over. On that, every storage, plate, griddle unit,
// coffee machine unit and the mixer recompute their availability (the lesson switched the kitchen
// off except for what it lit).
#include "core/events/TypeEvent.h"
#include "platform/Component.h"

enum class TutorialType : int {
  Free = 0,
  TutoralDay = 1,
  TrashCan = 2,
  ExtraFilling = 3,
  Mixer = 4,
  Dessert = 5,
  Powdering = 6,
};

class InGameTutorialController : public engine::Component {
 public:
  static TutorialType Type();
  static void Type(TutorialType value);

  static Core::TypeEvent<> EndTutorialTime;
};
