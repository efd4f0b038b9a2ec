#pragma once
// SpriteBatch: one frame's textured quads, drawn back to front with as few draw calls as the
// order allows, leaving out the quads nobody could see.
//
//   batch.Add(quad) ... for every quad of the frame, back to front;
//   batch.Draw();       sends them to the renderer (before presenting or reading pixels).
//
// Quads that follow one another on the same texture go to the renderer as one SDL_RenderGeometry
// call, so the picture is the same as drawing every quad on its own. The tint travels in the
// vertices (whatever colour and alpha modulation a texture has is not used); flips swap the texture
// coordinates; a fill (no texture) is plain blended colour; a turned quad has its corners turned about its pivot. (SDL's software renderer
// maps textures onto turned triangles a texel off, so there turned quads are copied one by one
// with SDL_RenderCopyExF.)
//
// A quad whose every pixel lies under the opaque part of quads drawn after it (an unturned quad
// of full alpha: its `opaque` rect, a pixel in from each side for the smoothing at its edge) is
// left out: it would be painted over entirely. Only the largest kOccluders such parts are
// looked at; a quad covered jointly by two of them side by side counts as covered too.
//
// The buffers are kept from frame to frame: once they have grown to a frame's size, a frame
// allocates nothing.
#include <vector>

#include <SDL.h>

namespace engine::sdl {

class DrawListLog;

struct BatchQuad {
  enum class Kind { Picture, Fill, Text };

  SDL_Texture* texture = nullptr;       // none for a fill: the tint is its colour
  SDL_FRect source{0.f, 0.f, 1.f, 1.f};  // the part of the texture shown, 0..1 of its size
  SDL_FRect opaque{0.f, 0.f, 0.f, 0.f};  // the part of `source` with no transparent texel, 0..1
  float x = 0.f, y = 0.f, width = 0.f, height = 0.f;  // the unturned rect on the screen, pixels
  float pivotX = 0.f, pivotY = 0.f;  // the turning point, from the rect's top-left
  float angle = 0.f;                 // degrees clockwise on the screen
  SDL_Color tint{255, 255, 255, 255};
  bool flipX = false, flipY = false;
  Kind kind = Kind::Picture;            // what the quad shows, for the draw-list log
  int texelWidth = 0, texelHeight = 0;  // the shown part's size in texels, for the log
};

class SpriteBatch {
 public:
  static constexpr int kOccluders = 16;

  explicit SpriteBatch(SDL_Renderer* renderer);
  SpriteBatch(const SpriteBatch&) = delete;
  SpriteBatch& operator=(const SpriteBatch&) = delete;

  void Add(const BatchQuad& quad);
  // Draws the quads added since the last Draw and forgets them.
  void Draw();

  // Every added quad is also told to the log (null: none).
  void Log(DrawListLog* log) { log_ = log; }

  // What the last Draw did.
  int DrawCalls() const { return drawCalls_; }
  int QuadsLeftOut() const { return leftOut_; }

 private:
  void Hide();
  bool Covered(SDL_FRect box) const;
  void Send(SDL_Texture* texture);
  void Append(const BatchQuad& quad);
  void CopyTurned(const BatchQuad& quad);

  SDL_Renderer* renderer_;
  bool software_ = false;
  std::vector<BatchQuad> quads_;
  std::vector<char> hidden_;           // per quad of quads_
  std::vector<SDL_FRect> occluders_;   // the largest opaque parts seen so far, going front to back
  std::vector<SDL_Vertex> vertices_;   // of the run being gathered
  std::vector<int> indices_;           // two triangles a quad; the pattern only grows
  int drawCalls_ = 0;
  int leftOut_ = 0;
  DrawListLog* log_ = nullptr;
};

}  // namespace engine::sdl
