#pragma once
// Where a scripted pointer aims at an object, in screen pixels: the centre of its BoxCollider2D
// (in world space, through the main camera); for an interface widget, the centre of its
// RectTransform's screen rectangle; otherwise the object's world position through the camera.
#include <optional>
#include <string>

#include "platform/GameObject.h"
#include "platform/Vec.h"

namespace app::scenario {

// Nothing, with the reason in `error`, when the point needs a camera and there is none, or when
// the point lies off the screen (where no player could press).
std::optional<engine::Vec2> AimPoint(const engine::GameObject& object, std::string& error);

}  // namespace app::scenario
