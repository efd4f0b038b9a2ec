#include "platform/TextMesh.h"

#include <cmath>

#include "platform/ComponentRegistry.h"

namespace engine {

ENGINE_COMPONENT(TextMesh) {
  type.Field("text", &TextMesh::text)
      .Field("fontSize", &TextMesh::fontSize)
      .Field("color", &TextMesh::color)
      .Field("alignment", &TextMesh::alignment)
      .Field("sortingLayerName", &TextMesh::sortingLayerName)
      .Field("sortingOrder", &TextMesh::sortingOrder);
}

void TextMesh::Draw(std::vector<DrawCommand>& out) const {
  if (text.empty()) return;
  const GameObject* object = gameObject();
  const Vec3 position = object->position();
  DrawCommand command;
  command.kind = DrawKind::Text;
  command.position = position.xy();
  command.depth = position.z;
  command.rotation = object->rotation();
  command.fontSize = fontSize * std::abs(object->lossyScale().y);
  // A box of no width: the alignment places the text against the anchor.
  command.size = {0.f, command.fontSize};
  command.color = color;
  if (drawnRuns_.empty() || drawn_.text != text || drawn_.color != color) {
    drawn_.text = text;
    drawn_.color = color;
    // A fading text changes its colour every frame: its run is rewritten where it stands.
    if (std::vector<TextRun>* sole = drawnRuns_.Sole(); sole != nullptr && sole->size() == 1) (*sole)[0] = drawn_;
    else drawnRuns_ = {drawn_};
  }
  command.runs = drawnRuns_;
  command.align = alignment;
  out.push_back(std::move(command));
}

}  // namespace engine
