/*
 * Moves its object to the world point behind a widget's centre, at the start and on every update.
 */
#include "platform/ui/FollowWidget.h"

#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"
#include "platform/GameObject.h"

namespace engine {

ENGINE_COMPONENT(FollowWidget) { type.Field("widget", &FollowWidget::widget); }

void FollowWidget::Start() { Follow(); }

void FollowWidget::Update() { Follow(); }

void FollowWidget::Follow() {
  // Looked up on each call, so a change of main camera takes effect at the next update.
  const Camera* camera = Camera::main();
  if (!widget || camera == nullptr) return;
  const ScreenRect rect = widget->screenRect();
  const Vec3 world = camera->ScreenToWorldPoint({rect.x + rect.width * 0.5f, rect.y + rect.height * 0.5f, 0.f});
  GameObject* self = gameObject();
  self->position({world.x, world.y, self->position().z});
}

}  // namespace engine
