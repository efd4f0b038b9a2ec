/*
 * Owns the SDL window, its renderer and the drawing objects built on them, and ties them to the
 * engine's frame. Open builds everything in order of dependence and registers two hooks: one draws
 * the sorted render queue in each present phase, the other queues sprite pictures after a scene
 * load. The main loop then calls WaitForFrame, which spends part of its idle time on that queue
 * through WarmAhead before sleeping until the frame is due. Size changes pass through UpdateSize
 * into Screen, which the texture cache and pointer conversion read. Close undoes it all in
 * reverse.
 */
#include "platform/sdl/Window.h"

#include <algorithm>

#include <SDL_image.h>
#include <SDL_ttf.h>

#include "platform/Application.h"
#include "platform/Engine.h"
#include "platform/Log.h"
#include "platform/RenderQueue.h"
#include "platform/Resources.h"
#include "platform/SceneManager.h"
#include "platform/sdl/PictureCache.h"
#include "platform/sdl/SpriteFiles.h"

namespace engine::sdl {
namespace {

// Smallest size in window units, which are not renderer pixels on a high-density display.
constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 180;

// Counts from an arbitrary start, so only differences between two readings mean anything.
double ClockSeconds() {
  return static_cast<double>(SDL_GetPerformanceCounter()) /
         static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

Window::~Window() { Close(); }

bool Window::Open(const WindowSettings& settings, std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    error = std::string("there is no display: ") + SDL_GetError();
    return false;
  }
  // Set as soon as there is something to stop: each later failure calls Close, which relies on
  // this flag to shut down SDL's video.
  started_ = true;
  // With no display SDL falls back to drivers that show nothing; those count only when asked for.
  const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  if ((driver == "offscreen" || driver == "dummy") && (asked == nullptr || *asked == '\0')) {
    error = "there is no display (SDL found only its \"" + driver + "\" video driver)";
    Close();
    return false;
  }
  if (TTF_Init() != 0) {
    error = std::string("cannot start SDL_ttf: ") + TTF_GetError();
    Close();
    return false;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the first one is
  // made.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (settings.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  window_ = SDL_CreateWindow(settings.title.c_str(), SDL_WINDOWPOS_CENTERED,
                             SDL_WINDOWPOS_CENTERED, settings.width, settings.height, flags);
  if (window_ == nullptr) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
  if (renderer_ == nullptr) {
    Log::Warning(std::string("Window: no accelerated renderer (") + SDL_GetError() +
                 "); drawing in software");
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (renderer_ == nullptr) {
    error = std::string("cannot draw in the window: ") + SDL_GetError();
    Close();
    return false;
  }
  SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  SpriteFiles::TwemojiFolder(settings.twemojiFolder);
  PictureCache::UseFolder(settings.pictureCache);
  // The text drawer is given the checker from textures_, and the presenter refers to both, so the
  // order of these three lines matters.
  textures_ = std::make_unique<TextureCache>(renderer_);
  text_ = std::make_unique<TextDrawer>(renderer_, settings.fonts, textures_->Checker());
  presenter_ = std::make_unique<Presenter>(renderer_, *textures_, *text_);
  keepFrames_ = settings.keepFrames;
  // Needs renderer_, and gives Screen its real size before the first frame is laid out.
  UpdateSize();
  // Both hooks capture `this`, so Close must remove them before the window goes away. They are
  // registered after the last step that can fail, so a failed Open leaves none behind.
  presentHook_ = Engine::AddFrameHook(Engine::Phase::Present, [this] { Present(); });
  sceneLoadedHook_ = SceneManager::AddLoadedHook([this](const std::string&, LoadSceneMode) { QueueWarming(); });
  RenderQueue::Collect(true);
  Log::Message("Window: " + std::to_string(Screen::width()) + "x" +
               std::to_string(Screen::height()) + ", drawn by " + RendererName());
  return true;
}

// Works on a half-opened window and when called twice: each handle is checked, released and reset.
// The "no hook" values differ: 0 for the present hook, -1 for the scene hook, where 0 counts as a
// real id.
void Window::Close() {
  if (presentHook_ != 0) {
    Engine::RemoveFrameHook(presentHook_);
    RenderQueue::Collect(false);
  }
  presentHook_ = 0;
  if (sceneLoadedHook_ >= 0) SceneManager::RemoveLoadedHook(sceneLoadedHook_);
  sceneLoadedHook_ = -1;
  toWarm_.clear();
  warmed_ = 0;
  // Users go before what they use: the presenter, then the text, then the textures, and all of
  // them before the renderer that owns their textures. The text drawer's fonts must also be gone
  // before TTF_Quit.
  presenter_.reset();
  text_.reset();
  textures_.reset();
  if (lastFrame_ != nullptr) SDL_FreeSurface(lastFrame_);
  lastFrame_ = nullptr;
  if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
  renderer_ = nullptr;
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (started_) {
    if (TTF_WasInit() > 0) TTF_Quit();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
  started_ = false;
}

std::string Window::RendererName() const {
  SDL_RendererInfo info;
  if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "nothing";
  return info.name;
}

// Asks the renderer rather than the window: a 1280 x 720 window on a display of double density has
// 2560 x 1440 pixels. False also covers a failed query and a size that Screen::SetSize turns down.
bool Window::UpdateSize() {
  int width = 0, height = 0;
  if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
  if (width == Screen::width() && height == Screen::height()) return false;
  return Screen::SetSize(width, height);
}

// The old height is noted first because UpdateSize overwrites it. A change of width alone makes no
// new pictures, since their raster size depends on the height only.
void Window::Resized() {
  const int height = Screen::height();
  if (!UpdateSize()) return;
  Log::Message("Window: " + std::to_string(Screen::width()) + "x" + std::to_string(Screen::height()));
  if (Screen::height() != height) QueueWarming();  // the pictures are made again for the new density
}

// Starts over with the full list; sprites already cached cost just a lookup in Get.
void Window::QueueWarming() {
  toWarm_ = Resources::LoadedSprites();
  warmed_ = 0;
}

// The clock is checked before each picture, not during one, so the last may overrun: with 3 ms
// given, a 5 ms picture begun at 2 ms ends at 7. An empty queue returns before textures_ is
// touched, which matters while the window is not open.
void Window::WarmAhead(double seconds) {
  if (warmed_ == toWarm_.size() || seconds <= 0.0) return;
  const double until = ClockSeconds() + seconds;
  while (warmed_ < toWarm_.size() && ClockSeconds() < until) textures_->Get(*toWarm_[warmed_++]);
}

// The desktop full-screen flag includes this bit, so the test holds for both kinds of full screen.
bool Window::Fullscreen() const {
  return window_ != nullptr && (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::ToggleFullscreen() {
  if (window_ == nullptr) return;
  const bool full = !Fullscreen();
  // Noted before the switch, as afterwards it would be the desktop's size. A window opened in full
  // screen has none noted, and the zeros skip the restore below.
  if (full) SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
  if (SDL_SetWindowFullscreen(window_, full ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    Log::Warning(std::string("Window: cannot ") + (full ? "fill the screen" : "leave full screen") + ": " +
                 SDL_GetError());
    return;
  }
  // Without a window manager nothing gives the window its old size back.
  if (!full && windowedWidth_ > 0 && windowedHeight_ > 0) SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
  // Takes the new size at once; if SDL also reports it as an event, UpdateSize finds nothing
  // changed.
  Resized();
}

// Mouse positions come in window units: with a window 1280 wide and a screen of 2560 pixels, x =
// 100 becomes 200. The lower bound of 1 prevents a division by zero.
Vec2 Window::WindowToScreen(float x, float y) const {
  int windowWidth = 1, windowHeight = 1;
  SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
  return {x * static_cast<float>(Screen::width()) / static_cast<float>(std::max(windowWidth, 1)),
          y * static_cast<float>(Screen::height()) / static_cast<float>(std::max(windowHeight, 1))};
}

void Window::Present() {
  presenter_->Draw(RenderQueue::Sorted());
  // The copy is read before SDL_RenderPresent, after which the back buffer's content is undefined.
  // The surface is reused until the screen's size changes.
  if (keepFrames_) {
    if (lastFrame_ == nullptr || lastFrame_->w != Screen::width() || lastFrame_->h != Screen::height()) {
      if (lastFrame_ != nullptr) SDL_FreeSurface(lastFrame_);
      lastFrame_ = SDL_CreateRGBSurfaceWithFormat(0, Screen::width(), Screen::height(), 32,
                                                  SDL_PIXELFORMAT_RGBA32);
    }
    if (lastFrame_ != nullptr)
      SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, lastFrame_->pixels,
                           lastFrame_->pitch);
  }
  SDL_RenderPresent(renderer_);
}

bool Window::SaveScreenshot(const std::filesystem::path& file, std::string& error) const {
  if (lastFrame_ == nullptr) {
    error = keepFrames_ ? "no frame was presented" : "the window was opened without keepFrames";
    return false;
  }
  if (IMG_SavePNG(lastFrame_, file.string().c_str()) != 0) {
    error = "cannot write " + file.string() + ": " + IMG_GetError();
    return false;
  }
  return true;
}

float Window::WaitForFrame() {
  // Read once, so that every pacer call for this frame works with the same rate.
  const int fps = Application::targetFrameRate();
  // Part of the wait goes to making pictures ahead (a picture can take longer than it is given:
  // the margin leaves room for one).
  WarmAhead(std::min(kWarmSeconds, pacer_.WaitBefore(ClockSeconds(), fps) - kWarmSeconds));
  // Asked again because warming has used some of the time. A wait of 12.5 ms sleeps for 10 and
  // yields through the rest, since SDL_Delay may sleep longer than told. In the warming above, a
  // wait of 10 ms gives pictures the full 3 ms, one of 4 ms gives 1, and one under 3 ms gives
  // none.
  double wait = pacer_.WaitBefore(ClockSeconds(), fps);
  // Sleep through most of the wait, then give the rest of it up in small slices.
  if (wait > 0.002) SDL_Delay(static_cast<Uint32>((wait - 0.002) * 1000.0));
  while (pacer_.WaitBefore(ClockSeconds(), fps) > 0.0) SDL_Delay(0);
  return pacer_.Begin(ClockSeconds(), fps);
}

float Window::BeginFrameNow() { return pacer_.BeginUnpaced(ClockSeconds(), Application::targetFrameRate()); }

}  // namespace engine::sdl
