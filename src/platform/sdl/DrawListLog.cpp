/*
 * Collects the quads of the current frame and writes them out as text when the frame has more of
 * them than any before it. Note appends to frame_ in drawing order, EndFrame compares the count
 * with busiest_ and clears the list, and Write numbers the pictures and prints one line a quad.
 */
#include "platform/sdl/DrawListLog.h"

#include <cstdlib>
#include <fstream>
#include <tuple>

#include "platform/Log.h"

namespace engine::sdl {

std::unique_ptr<DrawListLog> DrawListLog::FromEnvironment() {
  const char* file = std::getenv("CAFE_DRAW_LIST");
  // A variable that is set but empty counts as unset, so the caller gets null in both cases.
  if (file == nullptr || *file == '\0') return nullptr;
  return std::make_unique<DrawListLog>(file);
}

DrawListLog::DrawListLog(std::filesystem::path file) : file_(std::move(file)) {}

void DrawListLog::Note(const BatchQuad& quad) { frame_.push_back(quad); }

void DrawListLog::EndFrame(int screenWidth, int screenHeight) {
  ++frameNumber_;
  // Strictly more: frames of 10, 12, 12 and 15 quads write at the first, second and fourth, and an
  // empty frame never does. busiest_ is raised before Write, so a failed write is not tried again
  // until a busier frame comes.
  if (frame_.size() > busiest_) {
    busiest_ = frame_.size();
    Write(screenWidth, screenHeight);
  }
  frame_.clear();
}

void DrawListLog::Write(int screenWidth, int screenHeight) const {
  using Picture = std::tuple<SDL_Texture*, float, float, int, int>;
  std::vector<Picture> pictures;
  std::vector<std::size_t> numbers;
  for (const BatchQuad& quad : frame_) {
    // Quads share a number only when texture, source corner and texel size all match, so two
    // pictures within one texture stay apart. Numbers follow first appearance.
    const Picture picture{quad.texture, quad.source.x, quad.source.y, quad.texelWidth, quad.texelHeight};
    std::size_t number = 0;
    while (number < pictures.size() && pictures[number] != picture) ++number;
    if (number == pictures.size()) pictures.push_back(picture);
    numbers.push_back(number);
  }
  std::ofstream out(file_, std::ios::trunc);
  out << "# cafe draw list: frame " << frameNumber_ << " of " << screenWidth << "x" << screenHeight
      << ", " << frame_.size() << " quads, " << pictures.size() << " textures\n";
  for (std::size_t i = 0; i < frame_.size(); ++i) {
    const BatchQuad& q = frame_[i];
    const char* kind = q.kind == BatchQuad::Kind::Text ? "text"
                       : q.kind == BatchQuad::Kind::Fill ? "fill"
                                                          : "picture";
    out << kind << ' ' << numbers[i] << ' ' << q.texelWidth << ' ' << q.texelHeight << ' ' << q.x
        << ' ' << q.y << ' ' << q.width << ' ' << q.height << ' ' << q.angle << ' ' << q.pivotX
        << ' ' << q.pivotY << ' ' << int(q.tint.r) << ' ' << int(q.tint.g) << ' ' << int(q.tint.b)
        << ' ' << int(q.tint.a) << '\n';
  }
  if (!out) Log::Warning("DrawListLog: cannot write " + file_.string());
}

}  // namespace engine::sdl
