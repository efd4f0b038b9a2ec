#pragma once
// Test helper: a component that writes every lifecycle step it receives into one journal, as
// "<object name>.<step>", and can run a test's action at any step.
#include <functional>
#include <string>
#include <vector>

#include "platform/Component.h"

namespace probe {

std::vector<std::string>& Journal();
void Note(std::string line);
// The journal since the last call, then emptied.
std::vector<std::string> Take();

class Probe : public engine::Component {
 public:
  // Called with the step's name after it has been noted.
  std::function<void(Probe&, const std::string& step)> action;

 protected:
  void Awake() override { Hit("Awake"); }
  void OnEnable() override { Hit("OnEnable"); }
  void Start() override { Hit("Start"); }
  void Update() override { Hit("Update"); }
  void OnDisable() override { Hit("OnDisable"); }
  void OnDestroy() override { Hit("OnDestroy"); }
  void OnApplicationFocus(bool focus) override { Hit(focus ? "Focus" : "Blur"); }
  void OnApplicationPause(bool paused) override { Hit(paused ? "Pause" : "Resume"); }
  void OnPointerDown() override { Hit("PointerDown"); }
  void OnPointerClick() override { Hit("PointerClick"); }

 private:
  void Hit(const std::string& step);
};

}  // namespace probe
