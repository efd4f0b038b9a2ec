#include "app/bot/LessonFollower.h"

#include <cmath>

#include "app/bot/Aim.h"
#include "day/IngameProcessController.h"
#include "kitchen/drag/PlaceForDraggable.h"
#include "kitchen/griddle/Griddle.h"
#include "kitchen/plates/Plate.h"
#include "platform/BoxCollider2D.h"
#include "platform/GameObject.h"
#include "platform/Input.h"
#include "tutorials/InGameTutorialController.h"
#include "tutorials/TutorialDay.h"

namespace bot {
namespace {

// Frames a press is held while the lesson decides whether it was a take or a tap.
constexpr int kHoldFrames = 8;
constexpr int kCarryMoves = 4;
// Frames between two gestures, as a quick player.
constexpr int kRestFrames = 6;

bool At(const engine::GameObject& object, engine::Vec2 hand) {
  const engine::Vec3 p = object.position();
  return std::abs(p.x - hand.x) < 1e-3f && std::abs(p.y - hand.y) < 1e-3f;
}

// Where to press when the hand points at `hand`: the food a pointed plate or griddle unit holds,
// or the middle of the collider there.
engine::Vec2 PressAt(engine::Vec2 hand) {
  for (Griddle* unit : engine::FindObjectsOfType<Griddle>())
    if (At(*unit->gameObject(), hand) && unit->_food) return PressPoint(*unit->_food->gameObject());
  for (Plate* plate : engine::FindObjectsOfType<Plate>())
    if (At(*plate->gameObject(), hand) && plate->_food) return PressPoint(*plate->_food->gameObject());
  for (engine::BoxCollider2D* box : engine::FindObjectsOfType<engine::BoxCollider2D>())
    if (At(*box->gameObject(), hand)) return PressPoint(*box->gameObject());
  return hand;
}

// Where to let go when the hand points at `hand`: the middle of the zone that takes drops there,
// or of the collider there.
engine::Vec2 DropAt(engine::Vec2 hand) {
  for (PlaceForDraggable* place : engine::FindObjectsOfType<PlaceForDraggable>())
    if (At(*place->gameObject(), hand)) return DropPoint(*place);
  for (engine::BoxCollider2D* box : engine::FindObjectsOfType<engine::BoxCollider2D>())
    if (At(*box->gameObject(), hand)) return PressPoint(*box->gameObject());
  return hand;
}

engine::Vec2 HandOf(const TutorialDay& lesson) { return lesson.PointerView()->position().xy(); }

}  // namespace

TutorialDay* LessonFollower::Lesson() {
  if (!_lesson) _lesson = engine::FindObjectOfType<TutorialDay>();
  return _lesson.get();
}

bool LessonFollower::Wants() {
  if (_phase != Phase::Look) return true;
  return InGameTutorialController::Type() != TutorialType::Free &&
         IngameProcessController::DayState() == ::DayState::Gameplay && Lesson() != nullptr;
}

void LessonFollower::Tick() {
  TutorialDay* lesson = Lesson();
  switch (_phase) {
    case Phase::Look:
      if (_rest > 0) {
        --_rest;
      } else if (lesson && lesson->PointerWaitsForPlayer()) {
        _pressedState = static_cast<int>(lesson->_state);
        Press(PressAt(HandOf(*lesson)));
      }
      return;
    case Phase::Holding: {
      engine::Input::SetPointer(ToScreen(_at), true, 1);
      ++_frames;
      const bool moved = lesson && static_cast<int>(lesson->_state) != _pressedState;
      if (moved && lesson->PointerWaitsForPlayer()) {
        const engine::Vec2 to = DropAt(HandOf(*lesson));
        for (int i = 1; i <= kCarryMoves; ++i) {
          const float f = static_cast<float>(i) / kCarryMoves;
          _path.push_back({_at.x + (to.x - _at.x) * f, _at.y + (to.y - _at.y) * f});
        }
        _phase = Phase::Carrying;
      } else if (moved || _frames >= kHoldFrames) {
        Release();
      }
      return;
    }
    case Phase::Carrying:
      if (_path.empty()) {
        Release();
        return;
      }
      _at = _path.front();
      _path.erase(_path.begin());
      engine::Input::SetPointer(ToScreen(_at), true, 1);
      return;
  }
}

void LessonFollower::Press(engine::Vec2 world) {
  _at = world;
  _frames = 0;
  _phase = Phase::Holding;
  engine::Input::SetPointer(ToScreen(_at), true, 1);
}

void LessonFollower::Release() {
  engine::Input::SetPointer(ToScreen(_at), false, 0);
  _path.clear();
  _phase = Phase::Look;
  _rest = kRestFrames;
}

}  // namespace bot
