#pragma once
// LessonFollower: plays a lesson the way a new player does, by doing what the pointing hand shows.
//
// While the scene's lesson runs (a lesson type is set and the day is in play), every frame goes
// to the follower: when the hand waits for the player it presses there (on the food a pointed
// plate or griddle holds, else on the collider under the hand), holds for a few frames and, if the
// lesson meanwhile points somewhere else, carries the pointer there and lets go (a drag);
// otherwise it lets go where it pressed (a tap). The hand's timed showings and the plain waits
// (cooking, the customer walking in) are simply waited out.
#include <vector>

#include "platform/Ref.h"
#include "platform/Vec.h"

class TutorialDay;

namespace bot {

class LessonFollower {
 public:
  // The lesson wants the pointer now (or the follower is still in the middle of a gesture).
  bool Wants();
  // One frame of play.
  void Tick();

 private:
  enum class Phase { Look, Holding, Carrying };

  TutorialDay* Lesson();
  void Press(engine::Vec2 world);
  void Release();

  engine::Ref<TutorialDay> _lesson;
  Phase _phase = Phase::Look;
  int _pressedState = 0;
  int _frames = 0;
  int _rest = 0;
  engine::Vec2 _at{0.f, 0.f};
  std::vector<engine::Vec2> _path;
};

}  // namespace bot
