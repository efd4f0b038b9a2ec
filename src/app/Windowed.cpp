#include "app/Windowed.h"

#include <chrono>
#include <cstdio>
#include <optional>

#include <SDL.h>

#include "app/lib/FrameStats.h"
#include "app/lib/Startup.h"
#include "app/scenario/FrameClock.h"
#include "app/lib/Locations.h"
#include "app/scenario/PrefsFile.h"
#include "app/scenario/SessionRecorder.h"
#include "platform/Culture.h"
#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Links.h"
#include "platform/Localization.h"
#include "platform/Log.h"
#include "platform/SceneManager.h"
#include "platform/Screen.h"
#include "platform/audio/AudioOutput.h"
#include "platform/sdl/AppEvents.h"
#include "platform/sdl/Window.h"
#include "platform/sdl/audio/MixerOutput.h"

namespace app {
namespace {

constexpr int kRecordingNotWritten = 1;

// --record FILE: the session as a scenario (SessionRecorder.h). Focus and pause are seen as SDL
// queues their events, mapped as Window::PumpEvents maps them when it sends them (Window.h);
// each frame's time, screen size and pointer are taken as the frame ran. While recording, the
// local clock is driven by the frames (FrameClock.h), as the replay will drive it.
class Recording {
 public:
  // Before the window opens, so that the notifications of its opening are seen.
  Recording() { SDL_AddEventWatch(&Recording::Watch, this); }
  ~Recording() { SDL_DelEventWatch(&Recording::Watch, this); }
  Recording(const Recording&) = delete;
  Recording& operator=(const Recording&) = delete;

  // Once the window is open, before the game boots.
  void Begin(const Options& options) {
    clock_.Start(engine::Clock::Now());
    // main seeds the generator for every recorded session.
    recorder_.Begin({options.seed.value(), engine::Clock::Now(), engine::Screen::width(), engine::Screen::height(),
                     engine::Localization::DeviceLanguage(), engine::Culture::DeviceName(),
                     scenario::ReadPrefsFile(DataDirOf(options) / "prefs.json")});
  }
  void Frame(float seconds) {
    recorder_.Frame({seconds, engine::Screen::width(), engine::Screen::height(), engine::Input::pointerPosition(),
                     engine::Input::pointerPressed(), engine::Input::touchCount()});
    clock_.Advance(seconds);
  }
  bool Write(const std::filesystem::path& file, std::string& error) const { return recorder_.Write(file, error); }

 private:
  static int Watch(void* self, SDL_Event* event) {
    scenario::SessionRecorder& recorder = static_cast<Recording*>(self)->recorder_;
    const engine::sdl::AppChange change = engine::sdl::AppChangeOf(*event);
    if (change.pause) recorder.Pause(*change.pause);
    if (change.focus) recorder.Focus(*change.focus);
    return 1;
  }

  scenario::SessionRecorder recorder_;
  scenario::FrameClock clock_;
};

}  // namespace

int RunWindowed(const Options& options) {
  engine::sdl::WindowSettings settings;
  if (options.window) {
    settings.width = options.window->width;
    settings.height = options.window->height;
  }
  settings.fullscreen = options.fullscreen;
  settings.twemojiFolder = options.artDir.empty() ? app::DefaultArtDir() : options.artDir;
  settings.keepFrames = !options.screenshot.empty();
  settings.pictureCache = PictureCacheDirOf(options);

  std::optional<Recording> recording;
  if (!options.record.empty()) recording.emplace();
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

  // Sound through SDL_mixer; without an audio device the game plays silently. SDL's audio is held
  // until the process ends: shutting it down (MixerOutput does when no device opens, and when it
  // closes) waits up to 0.1 s for SDL's thread that watches for devices.
  SDL_InitSubSystem(SDL_INIT_AUDIO);
  if (auto output = engine::sdl::MixerOutput::Open()) engine::AudioOutput::Use(std::move(output));
  struct SilenceAtExit {
    ~SilenceAtExit() { engine::AudioOutput::Use(nullptr); }
  } silenceAtExit;

  if (recording) recording->Begin(options);
  engine::Engine::Boot(kStartScene);
  FrameStats frameTimes;
  for (int frame = 0; !options.frames || frame < *options.frames; ++frame) {
    // The start scene only loads the game: its frames do not wait for their turn, so that the
    // menu shows as soon as it has loaded.
    const std::string& scene = engine::SceneManager::ActiveSceneName();
    const float frameTime =
        scene.empty() || scene == kStartScene ? window.BeginFrameNow() : window.WaitForFrame();
    const auto workStart = std::chrono::steady_clock::now();
    if (!window.PumpEvents()) break;
    engine::Engine::Step(frameTime);
    if (recording) recording->Frame(frameTime);
    if (engine::Application::QuitRequested()) break;
    if (options.frameStats)
      frameTimes.Add(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() -
                                                               workStart).count());
  }
  if (options.frameStats) std::printf("%s\n", frameTimes.Summary().c_str());
  if (recording && !recording->Write(options.record, error)) {
    std::fprintf(stderr, "cafe: --record: %s\n", error.c_str());
    return kRecordingNotWritten;
  }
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
