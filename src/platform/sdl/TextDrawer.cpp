/*
 * Draws text as cached white textures, one for each distinct piece of text and pixel size, and
 * leaves colour to the quad's tint. A command's runs are cut into lines, each line is measured and
 * aligned, and its pieces are added to the batch side by side. Fonts and textures are stamped with
 * the frame that used them, and ending a frame drops those idle for too long. With no usable font,
 * a checker box stands in for the text.
 */
#include "platform/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "platform/Log.h"

namespace engine::sdl {
namespace {

// The code points of UTF-8 text; a broken sequence counts as U+FFFD.
std::vector<Uint32> CodePoints(const std::string& text) {
  // A broken sequence advances by one byte only, so decoding picks up again at the next possible
  // lead byte.
  std::vector<Uint32> out;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int extra = lead < 0x80          ? 0
                      : (lead >> 5) == 0x6 ? 1
                      : (lead >> 4) == 0xE ? 2
                      : (lead >> 3) == 0x1E ? 3
                                            : -1;
    bool whole = extra >= 0 && i + extra < text.size();
    // The mask strips the length bits from the lead byte. For C3 A9 the lead leaves 3, and 3
    // shifted by six bits plus 0x29 gives 0xE9.
    Uint32 point = extra > 0 ? lead & (0x3F >> extra) : lead;
    for (int k = 1; whole && k <= extra; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      whole = (next & 0xC0) == 0x80;
      point = (point << 6) | (next & 0x3F);
    }
    out.push_back(whole ? point : 0xFFFD);
    i += whole ? extra + 1 : 1;
  }
  return out;
}

SDL_Color ToSdl(Color c) {
  auto channel = [](float v) { return static_cast<Uint8>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); };
  return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}

}  // namespace

// Listed in order of preference: the constructor keeps the first two that open, so the third
// matters only if an earlier one fails.
std::vector<std::filesystem::path> TextDrawer::GameFonts() {
  return {"/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf",
          "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"};
}

TextDrawer::TextDrawer(SDL_Renderer* renderer, std::vector<std::filesystem::path> fonts,
                       SDL_Texture* checker)
    : renderer_(renderer), checker_(checker) {
  std::string tried;
  for (const auto& file : fonts) {
    if (faces_.size() == 2) break;
    // The probe only shows that the file opens; the sizes really needed are opened later by
    // FontAt.
    if (TTF_Font* probe = TTF_OpenFont(file.string().c_str(), 16)) {
      TTF_CloseFont(probe);
      faces_.push_back(file);
    } else {
      tried += (tried.empty() ? "" : ", ") + file.string();
    }
  }
  // An empty font list ends in the first branch, so fonts.front() is never reached without an
  // element.
  if (faces_.empty())
    Log::Error("Text: no font could be opened (" + tried + "); texts are shown as checkers");
  else if (!tried.empty() && faces_.front() != fonts.front())
    Log::Warning("Text: the font " + fonts.front().string() + " is missing; using " +
                 faces_.front().string());
}

// The cached textures and fonts belong to this object, whereas checker_ was handed in and is left
// alone.
TextDrawer::~TextDrawer() {
  for (auto& [key, piece] : pieces_)
    if (piece.texture != nullptr) SDL_DestroyTexture(piece.texture);
  for (auto& [key, font] : fonts_) TTF_CloseFont(font.font);
}

// A failed open is stored as null too, so the file is not tried again on every call while the
// entry stays in use. The pointer holds until EndFrame drops the entry.
TTF_Font* TextDrawer::FontAt(int face, int pixels) {
  auto [it, added] = fonts_.try_emplace({face, pixels});
  if (added) it->second.font = TTF_OpenFont(faces_[face].string().c_str(), pixels);
  it->second.lastUsed = frame_;
  return it->second.font;
}

// Fills two lists: the pieces in order, and for each line the index just past its last piece. Runs
// "a\nb" and "c" give pieces a, b, c and ends 1 and 3, so the second line joins pieces from two
// runs. An empty line repeats the previous end and still takes up a row.
void TextDrawer::CutLines(const TextRuns& runs) {
  linePieces_.clear();
  lineEnds_.clear();
  for (const TextRun& run : runs) {
    std::size_t start = 0;
    while (true) {
      const std::size_t end = run.text.find('\n', start);
      const std::string_view piece =
          std::string_view(run.text).substr(start, end == std::string::npos ? end : end - start);
      if (!piece.empty()) linePieces_.push_back({piece, run.color});
      if (end == std::string::npos) break;
      lineEnds_.push_back(linePieces_.size());
      start = end + 1;
    }
  }
  lineEnds_.push_back(linePieces_.size());
}

const TextDrawer::Piece& TextDrawer::PieceOf(std::string_view text, int pixels) {
  if (const auto found = pieces_.find(std::pair{pixels, text}); found != pieces_.end()) {
    found->second.lastUsed = frame_;
    return found->second;
  }
  // The key owns a copy of the text, so the entry outlives the caller's view, and c_str() gives
  // SDL_ttf the terminated string that a view cannot promise.
  const auto it = pieces_.try_emplace(std::tuple<int, std::string>{pixels, std::string(text)}).first;
  const std::string& stored = std::get<1>(it->first);
  Piece& piece = it->second;
  piece.lastUsed = frame_;
  // The main face, unless it lacks a letter the fallback has.
  int face = 0;
  // One letter that only the fallback has moves the whole piece to the fallback face. A letter
  // missing from both changes nothing.
  if (faces_.size() > 1) {
    TTF_Font* main = FontAt(0, pixels);
    TTF_Font* fallback = FontAt(1, pixels);
    for (Uint32 point : CodePoints(stored)) {
      if (main != nullptr && !TTF_GlyphIsProvided32(main, point) && fallback != nullptr &&
          TTF_GlyphIsProvided32(fallback, point)) {
        face = 1;
        break;
      }
    }
  }
  TTF_Font* font = FontAt(face, pixels);
  // The entry stays cached even when rendering fails, so the same text is not attempted again on
  // each use.
  if (font == nullptr) return piece;
  // Rendered in white so that the tint alone sets the colour, letting one texture serve every
  // colour of the same text.
  SDL_Surface* surface = TTF_RenderUTF8_Blended(font, stored.c_str(), SDL_Color{255, 255, 255, 255});
  if (surface == nullptr) return piece;
  piece.width = surface->w;
  piece.height = surface->h;
  piece.texture = SDL_CreateTextureFromSurface(renderer_, surface);
  SDL_FreeSurface(surface);
  if (piece.texture != nullptr) SDL_SetTextureBlendMode(piece.texture, SDL_BLENDMODE_BLEND);
  return piece;
}

void TextDrawer::DrawChecker(const DrawCommand& command, const ScreenQuad& quad, int pixels,
                             SpriteBatch& batch) {
  std::size_t letters = 0;
  for (const TextRun& run : command.runs) letters += CodePoints(run.text).size();
  // Estimates the width as 0.55 of the pixel size per code point: 10 letters at 20 pixels make
  // 110, which starts 45 pixels in when centred in a 200 pixel wide quad.
  const float width = 0.55f * pixels * static_cast<float>(letters);
  const float left = command.align == TextAlign::Left    ? quad.x
                     : command.align == TextAlign::Right ? quad.x + quad.width - width
                                                         : quad.x + (quad.width - width) / 2.f;
  BatchQuad box;
  box.texture = checker_;
  box.x = left;
  box.y = quad.y + (quad.height - pixels) / 2.f;
  box.width = width;
  box.height = static_cast<float>(pixels);
  box.kind = BatchQuad::Kind::Text;
  batch.Add(box);
}

void TextDrawer::Draw(const DrawCommand& command, const ScreenQuad& quad, SpriteBatch& batch) {
  const int pixels =
      std::min(kMaxPixelSize, static_cast<int>(std::lround(command.fontSize * quad.pixelsPerUnit)));
  if (pixels < 1) return;
  if (faces_.empty()) {
    DrawChecker(command, quad, pixels, batch);
    return;
  }
  TTF_Font* font = FontAt(0, pixels);
  if (font == nullptr) return;
  CutLines(command.runs);
  const float lineSkip = static_cast<float>(TTF_FontLineSkip(font));
  // Centres the block of lines vertically: three lines with a skip of 20 in a quad 100 high start
  // 20 below its top. The skip is the main face's, even for pieces drawn in the fallback.
  const float top = quad.y + (quad.height - lineSkip * static_cast<float>(lineEnds_.size())) / 2.f;
  // The one screen point that the whole text turns about.
  const SDL_FPoint turn{quad.x + quad.pivotX, quad.y + quad.pivotY};
  for (std::size_t row = 0; row < lineEnds_.size(); ++row) {
    const std::span<const LinePiece> line(linePieces_.data() + (row == 0 ? 0 : lineEnds_[row - 1]),
                                          linePieces_.data() + lineEnds_[row]);
    float width = 0.f;
    // The line must be measured before its left edge is known. This pass creates any missing
    // textures, and the drawing pass below then finds them in the cache.
    for (const LinePiece& piece : line) width += static_cast<float>(PieceOf(piece.text, pixels).width);
    float x = command.align == TextAlign::Left    ? quad.x
              : command.align == TextAlign::Right ? quad.x + quad.width - width
                                                  : quad.x + (quad.width - width) / 2.f;
    const float y = top + lineSkip * static_cast<float>(row);
    for (const LinePiece& run : line) {
      const Piece& piece = PieceOf(run.text, pixels);
      if (piece.texture != nullptr) {
        BatchQuad box;
        box.texture = piece.texture;
        box.x = x;
        box.y = y;
        box.width = static_cast<float>(piece.width);
        box.height = static_cast<float>(piece.height);
        // Pivots count from each piece's own corner, so the shared point is converted for each: a
        // point at x 150 is 30 for a piece at x 120. Otherwise every piece would spin about a
        // place of its own.
        box.pivotX = turn.x - x;
        box.pivotY = turn.y - y;
        box.angle = quad.angle;
        box.tint = ToSdl(run.color);
        box.kind = BatchQuad::Kind::Text;
        box.texelWidth = piece.width;
        box.texelHeight = piece.height;
        batch.Add(box);
      }
      x += static_cast<float>(piece.width);
    }
  }
}

// The counter moves on first, so an entry used in the frame just ended has an age of 1. One last
// used in frame f goes once frame_ reaches f + kKeepFrames + 1, and its texture or font must be
// released here because erasing the entry does not do so.
void TextDrawer::EndFrame() {
  ++frame_;
  std::erase_if(pieces_, [this](auto& entry) {
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    if (entry.second.texture != nullptr) SDL_DestroyTexture(entry.second.texture);
    return true;
  });
  std::erase_if(fonts_, [this](auto& entry) {
    if (frame_ - entry.second.lastUsed <= kKeepFrames) return false;
    if (entry.second.font != nullptr) TTF_CloseFont(entry.second.font);
    return true;
  });
}

}  // namespace engine::sdl
