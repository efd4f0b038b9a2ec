#pragma once
// InGameTutorialController: which lesson runs today, and the end of a lesson.
//
// The day flow sets Type before the day starts; a lesson script sets it back to Free and
// registers EndTutorialTime when the lesson is over. On that, every storage, plate, griddle unit,
// coffee machine unit and the mixer recompute their availability (the lesson switched the kitchen
// off except for what it lit). Both live with the rest of the day's state in data/Today.h; the
// names here forward to it.
#include "core/events/TypeEvent.h"
#include "data/Today.h"
#include "platform/Component.h"

class InGameTutorialController : public engine::Component {
 public:
  static TutorialType Type() { return Today::Lesson(); }
  static void Type(TutorialType value) { Today::Lesson(value); }

  static inline Core::TypeEvent<>& EndTutorialTime = Today::EndTutorialTime;
};
