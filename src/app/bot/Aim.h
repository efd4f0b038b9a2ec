#pragma once
// Where the bot's pointer goes: the points a player aims at, and the screen point of a world point.
#include "kitchen/drag/PlaceForDraggable.h"
#include "platform/GameObject.h"
#include "platform/Vec.h"

namespace bot {

// The middle of the collider a player presses (the object's position when it has none).
engine::Vec2 PressPoint(const engine::GameObject& object);
// The middle of the zone a drop lands in.
engine::Vec2 DropPoint(const PlaceForDraggable& place);
// A world point in screen coordinates of the main camera.
engine::Vec2 ToScreen(engine::Vec2 world);

}  // namespace bot
