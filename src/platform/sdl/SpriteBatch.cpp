/*
 * Collects a frame's quads and renders them in order, merging neighbours that share a texture.
 * Drawing first walks the quads from front to back to mark those that are off the screen or
 * painted over, then walks them from back to front to build vertices. A run is sent whenever the
 * texture changes, or before a turned quad that the software renderer must copy singly. The quad
 * list is emptied after each draw, while the index pattern is kept for later runs.
 */
#include "platform/sdl/SpriteBatch.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/RenderQueue.h"
#include "platform/sdl/DrawListLog.h"

namespace engine::sdl {
namespace {

struct Corners {
  SDL_FPoint at[4];  // from the top-left, clockwise on the screen
};

// Turns each corner about the pivot. With y pointing down, a positive angle is clockwise: a corner
// 10 pixels right of the pivot turned by 90 degrees lands 10 pixels below it.
Corners CornersOf(const BatchQuad& quad) {
  Corners corners{{{quad.x, quad.y},
                   {quad.x + quad.width, quad.y},
                   {quad.x + quad.width, quad.y + quad.height},
                   {quad.x, quad.y + quad.height}}};
  if (quad.angle == 0.f) return corners;
  const double radians = quad.angle * std::numbers::pi / 180.0;
  const float c = static_cast<float>(std::cos(radians)), s = static_cast<float>(std::sin(radians));
  const float cx = quad.x + quad.pivotX, cy = quad.y + quad.pivotY;
  for (SDL_FPoint& p : corners.at) {
    const float dx = p.x - cx, dy = p.y - cy;
    p = {cx + dx * c - dy * s, cy + dx * s + dy * c};
  }
  return corners;
}

// For a turned quad this box is larger than the quad itself, so testing the box for cover can only
// err towards drawing.
SDL_FRect Bounds(const Corners& corners) {
  float left = corners.at[0].x, right = left, top = corners.at[0].y, bottom = top;
  for (const SDL_FPoint& p : corners.at) {
    left = std::min(left, p.x);
    right = std::max(right, p.x);
    top = std::min(top, p.y);
    bottom = std::max(bottom, p.y);
  }
  return {left, top, right - left, bottom - top};
}

// The screen rect under which nothing drawn earlier shows; empty when the quad hides nothing.
SDL_FRect OpaquePart(const BatchQuad& quad) {
  // Occluders are upright rects, which a turned quad cannot supply, and any tint alpha below 255
  // lets the background through.
  if (quad.angle != 0.f || quad.tint.a != 255 || quad.opaque.w <= 0.f || quad.opaque.h <= 0.f)
    return {};
  // A flip mirrors the part within the quad: x 0.1 and width 0.6 become left 0.3 and right 0.9.
  const float left = quad.flipX ? 1.f - quad.opaque.x - quad.opaque.w : quad.opaque.x;
  const float top = quad.flipY ? 1.f - quad.opaque.y - quad.opaque.h : quad.opaque.y;
  const float right = left + quad.opaque.w, bottom = top + quad.opaque.h;
  // Smoothing blends the texels along the part's edge with their see-through neighbours; at the
  // picture's own edge there are none.
  const float x0 = quad.x + left * quad.width + (left > 0.f ? 1.f : 0.f);
  const float y0 = quad.y + top * quad.height + (top > 0.f ? 1.f : 0.f);
  // For a quad at x 100, 200 wide, with its part from 0.25 to 0.75, the edges 150 and 250 shrink
  // to 151 and 249.
  const float x1 = quad.x + right * quad.width - (right < 1.f ? 1.f : 0.f);
  const float y1 = quad.y + bottom * quad.height - (bottom < 1.f ? 1.f : 0.f);
  return x1 > x0 && y1 > y0 ? SDL_FRect{x0, y0, x1 - x0, y1 - y0} : SDL_FRect{};
}

// A box wholly outside gets a zero width or height, never a negative one, which is what Hide tests
// for.
SDL_FRect Clip(const SDL_FRect& box, float width, float height) {
  const float x0 = std::max(box.x, 0.f), y0 = std::max(box.y, 0.f);
  const float x1 = std::min(box.x + box.w, width), y1 = std::min(box.y + box.h, height);
  return {x0, y0, std::max(x1 - x0, 0.f), std::max(y1 - y0, 0.f)};
}

float Area(const SDL_FRect& r) { return r.w * r.h; }

}  // namespace

SpriteBatch::SpriteBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  // The flags are read only if the query succeeded, since info is otherwise unset; a failed query
  // counts as not software.
  software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
  quads_.reserve(RenderQueue::kFrameRoom);
  hidden_.reserve(RenderQueue::kFrameRoom);
  occluders_.reserve(kOccluders);
  vertices_.reserve(4 * RenderQueue::kFrameRoom);
  indices_.reserve(6 * RenderQueue::kFrameRoom);
}

void SpriteBatch::Add(const BatchQuad& quad) {
  // Without a texture the renderer would paint a plain box in the tint, which is wanted only for
  // fills.
  if (quad.texture == nullptr && quad.kind != BatchQuad::Kind::Fill) return;
  // The log is told before hiding is worked out, so it also receives quads that Draw leaves out.
  if (log_ != nullptr) log_->Note(quad);
  quads_.push_back(quad);
}

// Works on its own copy of the box, shrinking it as parts cover its sides. A box spanning x 0 to
// 100 under full-height parts 0 to 60 and 50 to 100 is first cut to 60 to 100, which the second
// part contains. A false answer may be wrong, as when four parts tile the box two by two and none
// spans a side, but that only costs drawing the quad.
bool SpriteBatch::Covered(SDL_FRect box) const {
  // Each pass either finds the box inside one part, or trims off the side of it that one part
  // covers across the box's whole height or width.
  for (int pass = 0; pass < kOccluders; ++pass) {
    bool trimmed = false;
    for (const SDL_FRect& o : occluders_) {
      const bool acrossHeight = o.y <= box.y && o.y + o.h >= box.y + box.h;
      const bool acrossWidth = o.x <= box.x && o.x + o.w >= box.x + box.w;
      const float right = box.x + box.w, bottom = box.y + box.h;
      if (acrossHeight && acrossWidth) return true;
      if (acrossHeight && o.x <= box.x && o.x + o.w > box.x) {
        box = {o.x + o.w, box.y, right - (o.x + o.w), box.h};
      } else if (acrossHeight && o.x + o.w >= right && o.x < right) {
        box.w = o.x - box.x;
      } else if (acrossWidth && o.y <= box.y && o.y + o.h > box.y) {
        box = {box.x, o.y + o.h, box.w, bottom - (o.y + o.h)};
      } else if (acrossWidth && o.y + o.h >= bottom && o.y < bottom) {
        box.h = o.y - box.y;
      } else {
        continue;
      }
      if (box.w <= 0.f || box.h <= 0.f) return true;
      trimmed = true;
    }
    // Another pass helps only after a trim, because a part that did not span the old box may span
    // the smaller one.
    if (!trimmed) return false;
  }
  return false;
}

void SpriteBatch::Hide() {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  const float screenWidth = static_cast<float>(width), screenHeight = static_cast<float>(height);
  hidden_.assign(quads_.size(), 0);
  occluders_.clear();
  // Goes from the last quad to the first, so the occluders hold only parts of quads drawn later
  // than the one being tested. Reversing the walk would hide quads that lie in front.
  for (std::size_t i = quads_.size(); i-- > 0;) {
    const BatchQuad& quad = quads_[i];
    const SDL_FRect onScreen = Clip(Bounds(CornersOf(quad)), screenWidth, screenHeight);
    if (onScreen.w <= 0.f || onScreen.h <= 0.f || (!occluders_.empty() && Covered(onScreen))) {
      // A hidden quad adds no occluder, as whatever it covers on the screen is already covered or
      // there is nothing of it to see.
      hidden_[i] = 1;
      continue;
    }
    const SDL_FRect part = OpaquePart(quad);
    if (Area(part) <= 0.f) continue;
    if (occluders_.size() < kOccluders) {
      occluders_.push_back(part);
    } else {
      auto smallest = std::min_element(occluders_.begin(), occluders_.end(),
                                       [](const SDL_FRect& a, const SDL_FRect& b) { return Area(a) < Area(b); });
      // Once the list is full, a new part must be larger than the smallest kept one to take its
      // place, which bounds the work Covered does per quad.
      if (Area(*smallest) < Area(part)) *smallest = part;
    }
  }
}

void SpriteBatch::Append(const BatchQuad& quad) {
  float u0 = quad.source.x, u1 = quad.source.x + quad.source.w;
  float v0 = quad.source.y, v1 = quad.source.y + quad.source.h;
  // Only the texture coordinates are swapped; the corners keep their places, so a flip does not
  // disturb the turn or the pivot.
  if (quad.flipX) std::swap(u0, u1);
  if (quad.flipY) std::swap(v0, v1);
  const Corners corners = CornersOf(quad);
  const int first = static_cast<int>(vertices_.size());
  vertices_.push_back({corners.at[0], quad.tint, {u0, v0}});
  vertices_.push_back({corners.at[1], quad.tint, {u1, v0}});
  vertices_.push_back({corners.at[2], quad.tint, {u1, v1}});
  vertices_.push_back({corners.at[3], quad.tint, {u0, v1}});
  // Send clears the vertices but not the indices. Quad n of any run uses the same six indices,
  // starting at vertex 4n, so more are added only when a run is longer than all before it.
  if (indices_.size() < static_cast<std::size_t>(first / 4 + 1) * 6)
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(first + i);
}

void SpriteBatch::Send(SDL_Texture* texture) {
  if (vertices_.empty()) return;
  // The index count comes from the vertices, because indices_ may still be longer from an earlier
  // run: 3 quads are 12 vertices and use 18 indices.
  SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(vertices_.size() / 4 * 6));
  ++drawCalls_;
  vertices_.clear();
}

// This copy takes its tint from the texture's own modulation, unlike the vertex path, so the old
// values are saved and put back for other users of the texture.
void SpriteBatch::CopyTurned(const BatchQuad& quad) {
  Uint8 r = 255, g = 255, b = 255, a = 255;
  SDL_GetTextureColorMod(quad.texture, &r, &g, &b);
  SDL_GetTextureAlphaMod(quad.texture, &a);
  SDL_SetTextureColorMod(quad.texture, quad.tint.r, quad.tint.g, quad.tint.b);
  SDL_SetTextureAlphaMod(quad.texture, quad.tint.a);
  int width = 0, height = 0;
  SDL_QueryTexture(quad.texture, nullptr, nullptr, &width, &height);
  // SDL wants the source in whole texels: 0.25 of a 128 texel wide texture becomes 32.
  const SDL_Rect source{static_cast<int>(std::lround(quad.source.x * width)),
                        static_cast<int>(std::lround(quad.source.y * height)),
                        static_cast<int>(std::lround(quad.source.w * width)),
                        static_cast<int>(std::lround(quad.source.h * height))};
  const SDL_FRect box{quad.x, quad.y, quad.width, quad.height};
  const SDL_FPoint pivot{quad.pivotX, quad.pivotY};
  const int flip = (quad.flipX ? SDL_FLIP_HORIZONTAL : 0) | (quad.flipY ? SDL_FLIP_VERTICAL : 0);
  SDL_RenderCopyExF(renderer_, quad.texture, &source, &box, quad.angle, &pivot,
                    static_cast<SDL_RendererFlip>(flip));
  ++drawCalls_;
  SDL_SetTextureColorMod(quad.texture, r, g, b);
  SDL_SetTextureAlphaMod(quad.texture, a);
}

void SpriteBatch::Draw() {
  drawCalls_ = 0;
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);  // for the fills
  Hide();
  leftOut_ = static_cast<int>(std::count(hidden_.begin(), hidden_.end(), 1));
  SDL_Texture* texture = nullptr;
  for (std::size_t i = 0; i < quads_.size(); ++i) {
    if (hidden_[i]) continue;
    if (software_ && quads_[i].angle != 0.f) {
      // What was gathered so far lies behind this quad and must be sent before it is copied.
      // Resetting the texture then makes the next quad start a fresh run.
      Send(texture);
      texture = nullptr;
      CopyTurned(quads_[i]);
      continue;
    }
    // Textures in the order A, A, B, A give three calls; the last A cannot join the first two
    // without changing which quad is on top.
    if (quads_[i].texture != texture) {
      Send(texture);
      texture = quads_[i].texture;
    }
    Append(quads_[i]);
  }
  // The last run has no texture change after it to trigger its sending.
  Send(texture);
  quads_.clear();
}

}  // namespace engine::sdl
