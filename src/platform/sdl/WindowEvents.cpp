// Window: the events of the window, read before every frame.
#include "platform/Engine.h"
#include "platform/Input.h"
#include "platform/Keyboard.h"
#include "platform/sdl/AppEvents.h"
#include "platform/sdl/Window.h"

namespace engine::sdl {

// Several events can report the same change, such as minimising and going to the background;
// paused_ lets the engine hear of it once.
void Window::Pause(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  Engine::SendPause(paused);
}

// Empties SDL's queue, even after a quit request, and feeds pointer events to pointer_ as they
// come. The game sees their combined result once, at the end.
bool Window::PumpEvents() {
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    // One event may carry a focus change, a pause change, both or neither, and it still goes
    // through the switch below.
    const AppChange change = AppChangeOf(event);
    if (change.focus) Engine::SendFocus(*change.focus);
    if (change.pause) Pause(*change.pause);
    switch (event.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_KEYDOWN:
        // A held key sends repeats; without this, holding F11 would keep flipping full screen.
        if (event.key.repeat != 0) break;
        // SDLK_AC_BACK is the back button on Android, treated here as Escape.
        if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)
          Keyboard::Press(Key::Escape);
        else if (event.key.keysym.sym == SDLK_F9)
          Keyboard::Press(Key::F9);
        else if (event.key.keysym.sym == SDLK_F11)
          ToggleFullscreen();  // the window's own key; the game is not told
        break;
      case SDL_WINDOWEVENT:
        // A new size, or another display (perhaps of another pixel density): laid out anew.
        if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            event.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED)
          Resized();
        break;
      // Touches come as finger events; the mouse events SDL makes from them are left out.
      case SDL_MOUSEMOTION:
        if (event.motion.which != SDL_TOUCH_MOUSEID)
          pointer_.MouseMoved(WindowToScreen(static_cast<float>(event.motion.x),
                                             static_cast<float>(event.motion.y)));
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        if (event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT)
          pointer_.MouseButton(WindowToScreen(static_cast<float>(event.button.x),
                                              static_cast<float>(event.button.y)),
                               event.type == SDL_MOUSEBUTTONDOWN);
        break;
      case SDL_FINGERDOWN:
      case SDL_FINGERMOTION:
      case SDL_FINGERUP: {
        // Finger positions are fractions of the window, so they scale by Screen directly: 0.5 on a
        // width of 1280 is 640. WindowToScreen would be wrong for them.
        const Vec2 at{event.tfinger.x * static_cast<float>(Screen::width()),
                      event.tfinger.y * static_cast<float>(Screen::height())};
        if (event.type == SDL_FINGERDOWN) pointer_.FingerDown(event.tfinger.fingerId, at);
        else if (event.type == SDL_FINGERUP) pointer_.FingerUp(event.tfinger.fingerId, at);
        else pointer_.FingerMoved(event.tfinger.fingerId, at);
        break;
      }
      default:
        break;
    }
  }
  // Taken once per call, after the last event and even when there were none, so Input gets a fresh
  // state each frame. quit_ is never cleared, so later calls keep returning false.
  const PointerFeed::State state = pointer_.Next();
  Input::SetPointer(state.position, state.pressed, state.touches);
  return !quit_;
}

}  // namespace engine::sdl
