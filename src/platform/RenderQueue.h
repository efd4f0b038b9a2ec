#pragma once
// What is drawn this frame. In the frame's rendering phase every drawing component (sprite
// renderers, text meshes, interface widgets) submits its draw commands here; the window backend
// then draws the sorted list and clears it.
//
// The list is made only while someone looks at it: the window turns collecting on when it opens
// and off when it closes. Headless nobody does, so the rendering step makes no draw commands at
// all (the interface's layout and tints, which the game can see, still happen). A test that looks
// at what a frame would show turns collecting on; it then gets the same list as a window would.
//
// Order, back to front:
//   1. World commands, by sorting layer index (SortingLayers.h), then order in layer, then
//      depth (larger world z is farther away, drawn first), then submission order.
//   2. Screen commands (interface canvases), by canvas sort order (carried in `layer`), then
//      order, then submission order.
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "platform/Color.h"
#include "platform/Sprite.h"
#include "platform/Vec.h"

namespace engine {

enum class DrawSpace { World, Screen };
enum class DrawKind { Sprite, Rect, Text };
enum class TextAlign { Left, Center, Right };

struct TextRun {
  std::string text;   // UTF-8, no markup
  Color color;
  friend bool operator==(const TextRun&, const TextRun&) = default;
};

// The runs of a text command: a list made once and shared by every command that draws it, so
// that drawing an unchanged text each frame copies no strings.
class TextRuns {
 public:
  TextRuns() = default;
  TextRuns(std::vector<TextRun> runs)  // NOLINT: a list of runs is its runs
      : list_(runs.empty() ? nullptr : std::make_shared<std::vector<TextRun>>(std::move(runs))) {}
  TextRuns(std::initializer_list<TextRun> runs) : TextRuns(std::vector<TextRun>(runs)) {}

  const std::vector<TextRun>& list() const { return list_ ? *list_ : Empty(); }
  auto begin() const { return list().begin(); }
  auto end() const { return list().end(); }
  std::size_t size() const { return list().size(); }
  bool empty() const { return list().empty(); }
  const TextRun& front() const { return list().front(); }
  const TextRun& operator[](std::size_t i) const { return list()[i]; }
  const TextRun& at(std::size_t i) const { return list().at(i); }
  // The list itself, to change in place, while no other TextRuns shares it (no command made from
  // it is kept anywhere); null otherwise.
  std::vector<TextRun>* Sole() { return list_ && list_.use_count() == 1 ? list_.get() : nullptr; }

 private:
  static const std::vector<TextRun>& Empty() {
    static const std::vector<TextRun> none;
    return none;
  }
  std::shared_ptr<std::vector<TextRun>> list_;
};

struct DrawCommand {
  DrawKind kind = DrawKind::Sprite;
  DrawSpace space = DrawSpace::World;
  int layer = 0;        // sorting layer index (world) or canvas sort order (screen)
  int order = 0;        // order in layer
  float depth = 0.f;    // world z
  // Geometry. World: `position` is the object's world position, `size` the drawn size in world
  // units, `pivot` the point of the rect at `position` (0..1 from the left and from the bottom),
  // `rotation` in degrees counter-clockwise. Screen: pixels, y downwards, pivot from the top.
  Vec2 position;
  Vec2 size;
  Vec2 pivot{0.5f, 0.5f};
  float rotation = 0.f;
  Color color;           // tint (sprites) or fill (rects); alpha included
  bool flipX = false;
  bool flipY = false;
  SpritePtr sprite;      // Sprite: the picture; Rect: none
  // Text: the runs (colour tags already resolved), the font size in the same units as `size`
  // (world units or pixels), horizontal alignment within `size`; vertically centred.
  TextRuns runs;
  float fontSize = 0.f;
  TextAlign align = TextAlign::Center;
  std::uint64_t sequence = 0;  // set by Submit
};

class RenderQueue {
 public:
  // The draw commands of a busy frame, with room to spare (café 0's busiest has about 120): the
  // queue and the backend's frame buffers are made with this much room, so that a frame drawing
  // more than any before it allocates nothing.
  static constexpr std::size_t kFrameRoom = 1024;

  // Off at the start of the process; engine::Reset leaves it as it is (it belongs to the backend).
  // Turning it on makes the queue's room (kFrameRoom).
  static void Collect(bool on);
  static bool Collecting();

  static void Submit(DrawCommand command);
  // The commands submitted this frame, sorted back to front; valid until the next call or Clear.
  static const std::vector<DrawCommand>& Sorted();
  static const std::vector<DrawCommand>& Submitted();
  static void Clear();
};

}  // namespace engine
