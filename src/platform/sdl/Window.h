#pragma once
// Window: the game's SDL2 window, the backend of the windowed game.
//
//   engine::sdl::Window window;
//   if (!window.Open(settings, error)) { ...no display: say so and exit 3... }
//   Engine::Boot(...);
//   while (window.PumpEvents()) Engine::Step(window.WaitForFrame());
//
// Open makes a resizable window (or a full-screen one) and an SDL renderer (accelerated, else
// software), sets Screen's size to the renderer's pixels, and from then on draws every frame in
// the frame's present phase: RenderQueue::Sorted() through the main camera (Presenter.h), then
// shows it. Closing the window (or destroying this object) stops the drawing.
//
// After a scene load, and after the screen's height changes, the pictures of every sprite loaded
// so far are made ahead of their first drawing, so that a picture first shown later (a dish
// cooked, a visitor, the results window) costs its frame nothing. They are made a few at a time
// in the time WaitForFrame would otherwise sleep (at most kWarmSeconds of it), so no frame waits
// for them; a program that paces its own frames calls WarmAhead between them.
//
// PumpEvents, once before every frame, reads the window's events: the mouse and touches become
// the runtime's pointer (PointerFeed.h, Input::SetPointer); a new size in pixels (resized, moved
// to a display of another density, in or out of full screen) goes to Screen with one log line
// "Window: WxH", so the frame that follows is laid out for it; a size of nothing (a minimised
// window) is ignored and the last one kept; any size below the window's minimum that the system
// still gives is taken as it is. F11 toggles full screen (the desktop's own resolution). Gaining
// and losing focus become Engine::SendFocus(true / false); minimising (or the device sending the
// app to the background) becomes Engine::SendPause(true), and coming back SendPause(false).
// WaitForFrame paces frames to Application::targetFrameRate() and returns the real seconds the
// frame stands for; BeginFrameNow does the same without the wait.
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "platform/Screen.h"
#include "platform/sdl/FramePacer.h"
#include "platform/sdl/PointerFeed.h"
#include "platform/sdl/Presenter.h"
#include "platform/sdl/TextDrawer.h"
#include "platform/sdl/TextureCache.h"

namespace engine::sdl {

struct WindowSettings {
  std::string title = "Café";
  int width = Screen::kDefaultWidth;
  int height = Screen::kDefaultHeight;
  bool fullscreen = false;
  // Where the Twemoji pictures are (SpriteFiles.h).
  std::filesystem::path twemojiFolder;
  // Candidate font files, best first (TextDrawer.h).
  std::vector<std::filesystem::path> fonts = TextDrawer::GameFonts();
  // Keep a copy of each presented frame, for SaveScreenshot.
  bool keepFrames = false;
  // Where rasterised pictures are kept between runs (PictureCache.h); empty: nowhere.
  std::filesystem::path pictureCache;
};

class Window {
 public:
  // The most of a frame's wait spent making pictures ahead of their first drawing.
  static constexpr double kWarmSeconds = 0.003;

  Window() = default;
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  // False, with the reason in `error`, when there is no display or no window can be made. SDL's
  // "offscreen" and "dummy" video drivers count as no display unless SDL_VIDEODRIVER names them.
  bool Open(const WindowSettings& settings, std::string& error);
  // False once the player has asked to quit.
  bool PumpEvents();
  float WaitForFrame();
  // Begins a frame at once, without waiting for the pacer (the frames that only load the game);
  // the seconds as WaitForFrame, and the next frame is due at once.
  float BeginFrameNow();
  // Makes the next queued pictures ahead of their first drawing, for at most `seconds`.
  void WarmAhead(double seconds);
  // Saves the last presented frame (kept when the settings asked for it) as a PNG file.
  bool SaveScreenshot(const std::filesystem::path& file, std::string& error) const;

  // The renderer SDL chose ("opengl", "software", ...).
  std::string RendererName() const;

  // The SDL window itself (null until opened), for what the backend does not wrap.
  SDL_Window* handle() const { return window_; }

  bool Fullscreen() const;
  // Into full screen or back to the window (F11); a failure is one warning and changes nothing.
  void ToggleFullscreen();

 private:
  void Close();
  void Present();
  // Screen takes the renderer's size in pixels; false when there was nothing new to take.
  bool UpdateSize();
  // UpdateSize, with the log line when the size changed.
  void Resized();
  // Queues every sprite loaded so far to have its picture made ahead.
  void QueueWarming();
  void Pause(bool paused);
  Vec2 WindowToScreen(float x, float y) const;

  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  std::unique_ptr<TextureCache> textures_;
  std::unique_ptr<TextDrawer> text_;
  std::unique_ptr<Presenter> presenter_;
  SDL_Surface* lastFrame_ = nullptr;
  bool keepFrames_ = false;
  bool started_ = false;  // SDL's video is ours to stop
  int presentHook_ = 0;
  int sceneLoadedHook_ = -1;
  std::vector<SpritePtr> toWarm_;  // sprites whose pictures are made ahead, from warmed_ on
  std::size_t warmed_ = 0;
  bool quit_ = false;
  bool paused_ = false;
  int windowedWidth_ = 0;  // the window's size before it went full screen
  int windowedHeight_ = 0;
  PointerFeed pointer_;
  FramePacer pacer_;
};

}  // namespace engine::sdl
