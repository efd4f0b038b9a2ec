// sprite_floor: a frame of sprites drawn with plain SDL2 calls, as the yardstick for what the
// game's windowed frame costs. It links nothing of the game.
//
// It reads a draw list as the game writes it with CAFE_DRAW_LIST=FILE (one quad a line, back to
// front: kind, texture number, texture size, rect, angle, pivot, tint), makes one texture of
// the listed size for every texture number (a soft disc on a see-through square, so that
// blending has something to do), opens a window of the list's screen size with SDL's default
// renderer (as bare_window does), and then, each frame, clears the screen and draws every quad
// of the list with SDL_SetTextureColorMod / AlphaMod and SDL_RenderCopyExF (an unturned fill
// with SDL_RenderFillRectF), presents, and waits for the next 1/60 s. Textures are sampled as
// SDL samples them by default. When the frames are done it prints
//
//   sprite_floor: F frames of Q quads (T textures), CPU X ms a frame, wall Y ms a frame
//
// where CPU is the user + system time of the whole process (every thread: the GL rasteriser's
// included, getrusage RUSAGE_SELF) from the first frame to the last, over the frames.
//
//   sprite_floor LIST [frames]        default: 600 frames
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Quad {
  bool fill = false;  // a plain rect of the tint's colour
  int texture = 0;
  SDL_FRect box{};
  double angle = 0.0;
  SDL_FPoint pivot{};
  Uint8 r = 255, g = 255, b = 255, a = 255;
};

struct List {
  int width = 1280, height = 720;
  std::vector<SDL_Point> textureSizes;  // by texture number
  std::vector<Quad> quads;
};

bool Read(const char* file, List& list) {
  std::ifstream in(file);
  if (!in) return false;
  std::string line;
  while (std::getline(in, line)) {
    if (line.rfind("#", 0) == 0) {
      const std::size_t of = line.find(" of ");
      if (of != std::string::npos) std::sscanf(line.c_str() + of + 4, "%dx%d", &list.width, &list.height);
      continue;
    }
    std::istringstream fields(line);
    std::string kind;
    Quad quad;
    int tw = 0, th = 0, r = 0, g = 0, b = 0, a = 0;
    if (!(fields >> kind >> quad.texture >> tw >> th >> quad.box.x >> quad.box.y >> quad.box.w >>
          quad.box.h >> quad.angle >> quad.pivot.x >> quad.pivot.y >> r >> g >> b >> a) ||
        quad.texture < 0)
      return false;
    quad.r = static_cast<Uint8>(r), quad.g = static_cast<Uint8>(g), quad.b = static_cast<Uint8>(b);
    quad.a = static_cast<Uint8>(a);
    quad.fill = kind == "fill" && quad.angle == 0.0;
    if (static_cast<std::size_t>(quad.texture) >= list.textureSizes.size())
      list.textureSizes.resize(quad.texture + 1, SDL_Point{1, 1});
    list.textureSizes[quad.texture] = {std::max(tw, 1), std::max(th, 1)};
    list.quads.push_back(quad);
  }
  return !list.quads.empty();
}

SDL_Texture* Disc(SDL_Renderer* renderer, SDL_Point size) {
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_RGBA32);
  if (surface == nullptr) return nullptr;
  const float cx = size.x / 2.f, cy = size.y / 2.f;
  for (int y = 0; y < size.y; ++y) {
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch);
    for (int x = 0; x < size.x; ++x) {
      const float dx = (x + 0.5f - cx) / cx, dy = (y + 0.5f - cy) / cy;
      const float edge = std::clamp((1.f - std::sqrt(dx * dx + dy * dy)) * 8.f, 0.f, 1.f);
      row[x] = SDL_MapRGBA(surface->format, static_cast<Uint8>(64 + x * 191 / size.x),
                           static_cast<Uint8>(64 + y * 191 / size.y), 160, static_cast<Uint8>(edge * 255));
    }
  }
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  if (texture != nullptr) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  return texture;
}

double CpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
         (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: sprite_floor LIST [frames]\n");
    return 2;
  }
  List list;
  if (!Read(argv[1], list)) {
    std::fprintf(stderr, "sprite_floor: %s is not a draw list\n", argv[1]);
    return 2;
  }
  const int frames = argc > 2 ? std::atoi(argv[2]) : 600;

  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "sprite_floor: %s\n", SDL_GetError());
    return 3;
  }
  SDL_Window* window = SDL_CreateWindow("sprite_floor", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        list.width, list.height, SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "sprite_floor: %s\n", SDL_GetError());
    return 3;
  }
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  std::vector<SDL_Texture*> textures;
  for (SDL_Point size : list.textureSizes) textures.push_back(Disc(renderer, size));

  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  const double period = 1.0 / 60.0;
  const double cpuStart = CpuSeconds();
  const Uint64 start = SDL_GetPerformanceCounter();
  bool quit = false;
  int frame = 0;
  for (; frame < frames && !quit; ++frame) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) quit = quit || event.type == SDL_QUIT;
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    for (const Quad& quad : list.quads) {
      if (quad.fill) {
        SDL_SetRenderDrawColor(renderer, quad.r, quad.g, quad.b, quad.a);
        SDL_RenderFillRectF(renderer, &quad.box);
        continue;
      }
      SDL_Texture* texture = textures[quad.texture];
      SDL_SetTextureColorMod(texture, quad.r, quad.g, quad.b);
      SDL_SetTextureAlphaMod(texture, quad.a);
      SDL_RenderCopyExF(renderer, texture, nullptr, &quad.box, quad.angle, &quad.pivot, SDL_FLIP_NONE);
    }
    SDL_RenderPresent(renderer);
    const double due = (frame + 1) * period;
    const double now = (SDL_GetPerformanceCounter() - start) / frequency;
    if (due > now) SDL_Delay(static_cast<Uint32>((due - now) * 1000.0));
  }
  const double cpu = CpuSeconds() - cpuStart;
  const double wall = (SDL_GetPerformanceCounter() - start) / frequency;
  std::printf("sprite_floor: %d frames of %zu quads (%zu textures), CPU %.2f ms a frame, wall %.2f ms a frame\n",
              frame, list.quads.size(), textures.size(), cpu * 1000.0 / frame, wall * 1000.0 / frame);
  for (SDL_Texture* texture : textures) SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
