#pragma once
// The frame loop and the application's start.
//
// One frame, Engine::Step(seconds), always in this order:
//   1. input: the backend's input hooks run, then the pointer goes to the interface widgets
//      first and otherwise down / taps through the colliders (PointerEvents.h);
//   2. Start of every component enabled since the last start step, in the order they were enabled
//      (components enabled during this step start in it too);
//   3. Update of every started, enabled component on an active object, in creation order
//      (components created during the step wait for the next frame);
//   4. routines resume (Routine.h);
//   5. animation hooks (animators, particles, audio);
//   6. rendering: the render queue is cleared, drawing components submit to it (RenderQueue.h),
//      then the present hooks draw it (the window backend; none headless);
//   7. scene loads asked for so far complete (SceneManager.h) and their hooks run; then every
//      destruction asked for is carried out (OnDisable, OnDestroy, Refs become null).
// Time advances at the start of the frame (Time.h). An exception thrown from any step or hook is
// logged as one error line and the frame goes on.
//
// Start-up, Engine::Boot(startScene):
//   - the before-scene-load hooks run, at once, in the order added;
//   - the start scene is asked for in Single mode: it completes at the end of the first frame;
//   - right after it has loaded (after its scene-loaded hooks, before any Start), the
//     after-scene-load hooks run, in the order added.
#include <functional>
#include <string_view>

namespace engine {

class Engine {
 public:
  // Rendering: drawing components submit to the RenderQueue (cleared just before);
  // Present: the window backend draws the sorted queue.
  enum class Phase { Input, Animation, Rendering, Present };

  // Runs one frame of `unscaledSeconds` real time (the headless backend: Time::kHeadlessStep).
  static void Step(float unscaledSeconds);

  static void Boot(std::string_view startScene);
  static void AddBeforeSceneLoadHook(std::function<void()> hook);
  static void AddAfterSceneLoadHook(std::function<void()> hook);

  // Application focus / pause notifications, to every enabled component on an active object.
  static void SendFocus(bool hasFocus);
  static void SendPause(bool paused);

  // A system's step in a phase of every frame (backends, animators, audio). These hooks belong to
  // the systems, not to a game session: engine::Reset keeps them. Returns an id for removal.
  static int AddFrameHook(Phase phase, std::function<void()> hook);
  static void RemoveFrameHook(int id);
};

// Puts the runtime back to a fresh start (tests): destroys every object, kept ones and prefab
// templates included (OnDestroy runs for awake components), ends every routine, forgets scenes,
// pending loads, scene-loaded and boot hooks, time and the pointer, seeds Random with its default
// seed, and then runs every reset hook (ResetHooks.h; the assets root of Resources goes back to
// its default there). The component registry, frame hooks and the pointer's sorting rank stay.
// Refused (error line) during a frame.
void Reset();

}  // namespace engine
