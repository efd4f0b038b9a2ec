#pragma once
// What an SDL event says of the application's focus and pause: one mapping for the window (which
// passes it on to the game) and the session recorder (which writes it down).
//
//   focus: the window gained or lost the keyboard focus;
//   pause: the application went to the background or was minimised (true), or came back to the
//          foreground, was restored, maximised or shown (false).
#include <SDL.h>

#include <optional>

namespace engine::sdl {

struct AppChange {
  std::optional<bool> focus;
  std::optional<bool> pause;
};

inline AppChange AppChangeOf(const SDL_Event& event) {
  if (event.type == SDL_APP_WILLENTERBACKGROUND) return {std::nullopt, true};
  if (event.type == SDL_APP_DIDENTERFOREGROUND) return {std::nullopt, false};
  if (event.type != SDL_WINDOWEVENT) return {};
  switch (event.window.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: return {true, std::nullopt};
    case SDL_WINDOWEVENT_FOCUS_LOST: return {false, std::nullopt};
    case SDL_WINDOWEVENT_MINIMIZED: return {std::nullopt, true};
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN: return {std::nullopt, false};
    default: return {};
  }
}

}  // namespace engine::sdl
