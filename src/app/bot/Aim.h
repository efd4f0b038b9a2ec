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

// How wide a target is for the hand (HandTiming), in world units: the smaller side of the
// collider pressed (0 when it has none), of the drop zone.
float PressWidth(const engine::GameObject& object);
float DropWidth(const PlaceForDraggable& place);
// A length in world units at a world point, in screen pixels of the main camera.
float ScreenLength(engine::Vec2 world, float length);

}  // namespace bot
