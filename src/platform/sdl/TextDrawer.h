#pragma once
// TextDrawer: draws text commands with SDL2_ttf.
//
// Fonts: the first of the given files that opens is the main font; the next one that opens is
// the fallback, used for a piece of text with letters the main font lacks. When none opens: one
// error line naming the files, and each text is drawn as a checker of about its size.
//
// Layout: the runs are cut into lines at "\n"; each line is placed in the command's box by its
// alignment, the lines together are centred vertically on the box, and everything turns with
// the box about its pivot. The letters are `fontSize` pixels (world units times the camera's
// pixels per unit) in the font's em size. Each run is drawn in its own colour and alpha.
//
// A piece of text (one run on one line) is rendered once per pixel size and kept while it is
// drawn; pieces and font sizes left undrawn for kKeepFrames frames are let go.
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <tuple>
#include <vector>

#include <SDL.h>
#include <SDL_ttf.h>

#include "platform/RenderQueue.h"
#include "platform/sdl/ScreenGeometry.h"
#include "platform/sdl/SpriteBatch.h"

namespace engine::sdl {

class TextDrawer {
 public:
  static constexpr int kKeepFrames = 120;
  static constexpr int kMaxPixelSize = 512;

  // The game's fonts from the Debian font packages: a round, cheerful face (Comfortaa Bold),
  // then DejaVu Sans Bold and DejaVu Sans.
  static std::vector<std::filesystem::path> GameFonts();

  TextDrawer(SDL_Renderer* renderer, std::vector<std::filesystem::path> fonts,
             SDL_Texture* checker);
  ~TextDrawer();
  TextDrawer(const TextDrawer&) = delete;
  TextDrawer& operator=(const TextDrawer&) = delete;

  // Adds the text's quads to the frame's batch.
  void Draw(const DrawCommand& command, const ScreenQuad& quad, SpriteBatch& batch);
  // Lets go of what has not been drawn for a while; once per frame.
  void EndFrame();

 private:
  struct Piece {
    SDL_Texture* texture = nullptr;  // null for text that renders as nothing
    int width = 0, height = 0;
    long long lastUsed = 0;
  };
  struct Font {
    TTF_Font* font = nullptr;
    long long lastUsed = 0;
  };

  // (pixels, text); looked up by a view of the text, so that drawing a known piece copies nothing.
  struct PieceOrder {
    using is_transparent = void;
    static std::pair<int, std::string_view> View(const std::tuple<int, std::string>& key) {
      return {std::get<0>(key), std::get<1>(key)};
    }
    static std::pair<int, std::string_view> View(const std::pair<int, std::string_view>& key) { return key; }
    template <class A, class B>
    bool operator()(const A& a, const B& b) const { return View(a) < View(b); }
  };
  // A command's text cut at its line breaks: pieces of one colour, within the command's runs.
  struct LinePiece {
    std::string_view text;
    Color color;
  };

  TTF_Font* FontAt(int face, int pixels);
  const Piece& PieceOf(std::string_view text, int pixels);
  // Fills linePieces_ and lineEnds_ (one past each line's last piece) from `runs`.
  void CutLines(const TextRuns& runs);
  void DrawChecker(const DrawCommand& command, const ScreenQuad& quad, int pixels, SpriteBatch& batch);

  SDL_Renderer* renderer_;
  SDL_Texture* checker_;
  std::vector<std::filesystem::path> faces_;  // main, then fallback: the files that open
  std::map<std::tuple<int, int>, Font> fonts_;  // (face, pixels)
  std::map<std::tuple<int, std::string>, Piece, PieceOrder> pieces_;  // (pixels, text)
  std::vector<LinePiece> linePieces_;
  std::vector<std::size_t> lineEnds_;
  long long frame_ = 0;
};

}  // namespace engine::sdl
