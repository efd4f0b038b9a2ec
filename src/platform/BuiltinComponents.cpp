/*
 * Registers the camera and box collider types together with their named fields.
 */
#include "platform/BuiltinComponents.h"

#include "platform/BoxCollider2D.h"
#include "platform/Camera.h"
#include "platform/ComponentRegistry.h"

namespace engine::detail {

void RegisterBuiltinComponents() {
  ComponentRegistry::Register<Camera>("Camera", [](TypeBuilder<Camera>& type) {
    // The registered name is a separate string, so renaming the C++ member alone does not change
    // it.
    type.Field("orthographicSize", &Camera::orthographicSize)
        .Field("backgroundColor", &Camera::backgroundColor);
  });
  ComponentRegistry::Register<BoxCollider2D>("BoxCollider2D", [](TypeBuilder<BoxCollider2D>& type) {
    type.Field("size", &BoxCollider2D::size).Field("offset", &BoxCollider2D::offset);
  });
}

}  // namespace engine::detail
