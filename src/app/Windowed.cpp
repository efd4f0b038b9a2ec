#include "app/Windowed.h"

#include <chrono>
#include <cstdio>

#include <SDL.h>

#include "app/lib/FrameStats.h"
#include "app/lib/Startup.h"
#include "platform/Engine.h"
#include "platform/Links.h"
#include "platform/Log.h"
#include "platform/audio/AudioOutput.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/audio/MixerOutput.h"

namespace app {

int RunWindowed(const Options& options) {
  engine::sdl::WindowSettings settings;
  if (options.window) {
    settings.width = options.window->width;
    settings.height = options.window->height;
  }
  settings.fullscreen = options.fullscreen;
  settings.twemojiFolder = options.artDir.empty() ? std::filesystem::path(CAFE_TWEMOJI_DIR) : options.artDir;
  settings.keepFrames = !options.screenshot.empty();

  engine::sdl::Window window;
  std::string error;
  if (!window.Open(settings, error)) {
    std::fprintf(stderr, "cafe: cannot open the window: %s; `cafe --headless` runs without one\n",
                 error.c_str());
    return kNoDisplay;
  }
  // Links open in the system's browser, store or mail app.
  engine::Links::SetOpener([](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; });
  struct RecordLinksAtExit {
    ~RecordLinksAtExit() { engine::Links::SetOpener(nullptr); }
  } recordLinksAtExit;

  // Sound through SDL_mixer; without an audio device the game plays silently.
  if (auto output = engine::sdl::MixerOutput::Open()) engine::AudioOutput::Use(std::move(output));
  struct SilenceAtExit {
    ~SilenceAtExit() { engine::AudioOutput::Use(nullptr); }
  } silenceAtExit;

  engine::Engine::Boot(kStartScene);
  FrameStats frameTimes;
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    const float frameTime = window.WaitForFrame();
    const auto workStart = std::chrono::steady_clock::now();
    if (!window.PumpEvents()) break;
    engine::Engine::Step(frameTime);
    if (options.frameStats)
      frameTimes.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               workStart).count());
  }
  if (options.frameStats) std::printf("%s\n", frameTimes.Summary().c_str());
  if (!options.screenshot.empty()) {
    if (!window.SaveScreenshot(options.screenshot, error)) {
      engine::Log::Error("Screenshot: " + error);
      return kScreenshotFailed;
    }
    engine::Log::Message("Screenshot: saved " + options.screenshot.string());
  }
  return 0;
}

}  // namespace app
