// bare_window: the least an SDL2 game must do to show something, as a yardstick for the game's
// start-up time and memory. It opens a window of the game's size with an accelerated renderer
// (software when there is none), presents one cleared frame, prints
//   bare_window: first frame presented after N ms
// (from the start of main), then keeps presenting frames at 60 per second for the given seconds
// and quits.
//
//   bare_window [WxH] [seconds]        defaults: 1280x720, 0
#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
  const Uint64 start = SDL_GetPerformanceCounter();
  int width = 1280, height = 720;
  if (argc > 1 && std::sscanf(argv[1], "%dx%d", &width, &height) != 2) {
    std::fprintf(stderr, "usage: bare_window [WxH] [seconds]\n");
    return 2;
  }
  const double seconds = argc > 2 ? std::atof(argv[2]) : 0.0;

  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 3;
  }
  SDL_Window* window = SDL_CreateWindow("bare_window", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        width, height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
  if (window && !renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    std::fprintf(stderr, "bare_window: %s\n", SDL_GetError());
    return 3;
  }
  auto present = [&] {
    SDL_SetRenderDrawColor(renderer, 79, 195, 247, 255);
    SDL_RenderClear(renderer);
    SDL_RenderPresent(renderer);
  };
  present();
  const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
  std::printf("bare_window: first frame presented after %.1f ms\n",
              (SDL_GetPerformanceCounter() - start) * 1000.0 / frequency);
  std::fflush(stdout);

  bool quit = false;
  while (!quit && (SDL_GetPerformanceCounter() - start) / frequency < seconds) {
    for (SDL_Event event; SDL_PollEvent(&event) != 0;) quit = quit || event.type == SDL_QUIT;
    present();
    SDL_Delay(16);
  }
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
