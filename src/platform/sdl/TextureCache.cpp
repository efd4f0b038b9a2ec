/*
 * Serves each sprite's picture as a texture, decoding it on the first request and answering later
 * ones from a map. Get is the way in: it checks for known failures, drops every texture if the
 * screen height has changed, then looks up or loads. Load finds the file, has Decode turn it into
 * a surface, and uploads that to the renderer. SVG pictures take a detour through PictureCache, so
 * their rasterised pixels can be reused instead of drawn again. A sprite that fails once is
 * remembered by name and gets the checker from then on.
 */
#include "platform/sdl/TextureCache.h"

#include <algorithm>
#include <cmath>

#include <SDL_image.h>

#include "platform/Log.h"
#include "platform/Screen.h"
#include "platform/sdl/OpaqueArea.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SpriteFiles.h"

namespace engine::sdl {
namespace {

// Cells along each side of the checker, and also its size in texels: a cell is a single texel,
// enlarged when drawn.
constexpr int kCheckerCells = 8;

// The decoded picture, or null with `fault` saying why. An SVG picture comes from the picture
// cache when it holds this file's content at this size; else it is rasterised and kept there.
SDL_Surface* Decode(const std::filesystem::path& file, TextureCache::Size size, std::string& fault) {
  SDL_RWops* stream = SDL_RWFromFile(file.string().c_str(), "rb");
  if (stream == nullptr) {
    fault = SDL_GetError();
    return nullptr;
  }
  // IMG_isSVG puts the stream back where it was, so both branches still read from the start.
  // IMG_Load_RW is passed 1 and closes the stream itself, even on failure.
  if (!IMG_isSVG(stream)) {
    SDL_Surface* surface = IMG_Load_RW(stream, 1);
    if (surface == nullptr) fault = *IMG_GetError() != '\0' ? IMG_GetError() : "it does not decode";
    return surface;
  }
  // SDL_RWsize is negative when it fails; the clamp keeps that from turning into an enormous
  // string length.
  std::string source(static_cast<std::size_t>(std::max<Sint64>(0, SDL_RWsize(stream))), '\0');
  const bool read = SDL_RWread(stream, source.data(), 1, source.size()) == source.size();
  SDL_RWclose(stream);
  if (!read) {
    fault = "it cannot be read";
    return nullptr;
  }
  PictureCache& cache = PictureCache::Shared();
  // The surface is made first so that a cache hit lands straight in its pixels. The cache gets one
  // unbroken block, so rows must have no padding: 64 x 64 needs a pitch of 256 and 16384 bytes. On
  // a miss this surface is freed and the SVG is rasterised below.
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface != nullptr && surface->pitch == size.width * 4 &&
      cache.Read(file, source, size.width, size.height,
                 {static_cast<std::uint8_t*>(surface->pixels), static_cast<std::size_t>(surface->pitch) * size.height}))
    return surface;
  SDL_FreeSurface(surface);

  // The stream reads from `source` without copying it, so `source` has to outlive it.
  // IMG_LoadSizedSVG_RW leaves the stream open, hence the explicit close.
  stream = SDL_RWFromConstMem(source.data(), static_cast<int>(source.size()));
  surface = stream != nullptr ? IMG_LoadSizedSVG_RW(stream, size.width, size.height) : nullptr;
  if (stream != nullptr) SDL_RWclose(stream);
  // The cache stores bare bytes with no note of their format, so everything is brought to RGBA32
  // before it is written.
  if (surface != nullptr && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    SDL_Surface* rasterised = surface;
    surface = SDL_ConvertSurfaceFormat(rasterised, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rasterised);
  }
  if (surface == nullptr) {
    fault = *IMG_GetError() != '\0' ? IMG_GetError() : "it does not decode";
    return nullptr;
  }
  // The rasteriser keeps the SVG's proportions and may return another size than asked. Such a
  // picture is still used, but not stored, since Read fills a buffer of exactly the asked size.
  if (surface->w == size.width && surface->h == size.height && surface->pitch == size.width * 4)
    cache.Write(file, source, size.width, size.height,
                {static_cast<const std::uint8_t*>(surface->pixels), static_cast<std::size_t>(surface->pitch) * size.height});
  return surface;
}

}  // namespace

// At 1080 pixels high the scale is 1.5, so a 64 x 40 sprite gives 96 x 60. At 240 high a side of 1
// would round to 0; the floor of 1 keeps the surface valid.
TextureCache::Size TextureCache::RasterSize(const Sprite& sprite, int screenHeight) {
  const double scale = static_cast<double>(screenHeight) / kReferenceHeight;
  return {std::max(1, static_cast<int>(std::lround(sprite.width * scale))),
          std::max(1, static_cast<int>(std::lround(sprite.height * scale)))};
}

TextureCache::TextureCache(SDL_Renderer* renderer) : renderer_(renderer) {}

// Must run while the renderer still exists, because its textures belong to it; Window::Close keeps
// that order.
TextureCache::~TextureCache() {
  Clear();
  if (checker_ != nullptr) SDL_DestroyTexture(checker_);
}

// Leaves failed_ and checker_ alone, so a failed sprite is not tried again at a new height. Any
// Picture handed out earlier holds a dead texture pointer after this.
void TextureCache::Clear() {
  for (auto& [key, picture] : textures_) SDL_DestroyTexture(picture.texture);
  textures_.clear();
}

TextureCache::Picture TextureCache::Get(const Sprite& sprite) {
  if (failed_.contains(sprite.name)) return CheckerPicture();
  if (density_ != Screen::height()) {
    Clear();
    density_ = Screen::height();
  }
  const Size size = RasterSize(sprite, density_);
  // Looked up by a view of the name: a drawn frame copies no name.
  const auto found = textures_.find(std::make_tuple(std::string_view(sprite.name), size.width, size.height));
  if (found != textures_.end()) return found->second;
  const Picture picture = Load(sprite, size);
  if (picture.texture == nullptr) {
    failed_.insert(sprite.name);
    return CheckerPicture();
  }
  textures_.emplace(std::make_tuple(sprite.name, size.width, size.height), picture);
  return picture;
}

// The opaque part is left empty, so a checker is never taken to hide what lies behind it.
TextureCache::Picture TextureCache::CheckerPicture() {
  return {Checker(), true, kCheckerCells, kCheckerCells, {}};
}

TextureCache::Picture TextureCache::Load(const Sprite& sprite, Size size) {
  std::string fault;
  const std::filesystem::path file = SpriteFiles::Of(sprite.name, fault);
  SDL_Surface* surface = file.empty() ? nullptr : Decode(file, size, fault);
  Picture picture;
  if (surface != nullptr) {
    picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    picture.width = surface->w;
    picture.height = surface->h;
    // Measured before the surface is freed, and stored as fractions of the picture: an area
    // starting at texel 16 of 128 has x = 0.125.
    const SDL_Rect opaque = OpaqueArea(surface);
    picture.opaque = {static_cast<float>(opaque.x) / surface->w, static_cast<float>(opaque.y) / surface->h,
                      static_cast<float>(opaque.w) / surface->w, static_cast<float>(opaque.h) / surface->h};
    SDL_FreeSurface(surface);
    if (picture.texture == nullptr) fault = SDL_GetError();
  }
  // Failures to find, decode or upload all end here, with `fault` set by the step that failed. The
  // empty Picture returned tells Get to put the name in failed_, which keeps this line to one per
  // sprite.
  if (picture.texture == nullptr) {
    Log::Error("Sprite \"" + sprite.name + "\": cannot draw its picture" +
               (file.empty() ? std::string() : " " + file.string()) + ": " + fault +
               "; it is shown as a checker");
    return {};
  }
  // A texture inherits its surface's blend mode, which is none for a picture without alpha; this
  // makes them all blend alike.
  SDL_SetTextureBlendMode(picture.texture, SDL_BLENDMODE_BLEND);
  return picture;
}

// Made on first use and kept. If making it fails the result is null, and the next call tries
// again.
SDL_Texture* TextureCache::Checker() {
  if (checker_ != nullptr) return checker_;
  SDL_Surface* cells =
      SDL_CreateRGBSurfaceWithFormat(0, kCheckerCells, kCheckerCells, 32, SDL_PIXELFORMAT_RGBA32);
  if (cells == nullptr) return nullptr;
  const Uint32 magenta = SDL_MapRGBA(cells->format, 255, 0, 255, 255);
  const Uint32 white = SDL_MapRGBA(cells->format, 255, 255, 255, 255);
  for (int y = 0; y < kCheckerCells; ++y) {
    // The pitch counts bytes, so the row is found with a byte pointer before it is read as 32-bit
    // pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(cells->pixels) + y * cells->pitch);
    for (int x = 0; x < kCheckerCells; ++x) row[x] = (x + y) % 2 == 0 ? magenta : white;
  }
  checker_ = SDL_CreateTextureFromSurface(renderer_, cells);
  SDL_FreeSurface(cells);
  if (checker_ != nullptr) {
    SDL_SetTextureScaleMode(checker_, SDL_ScaleModeNearest);
    SDL_SetTextureBlendMode(checker_, SDL_BLENDMODE_BLEND);
  }
  return checker_;
}

}  // namespace engine::sdl
