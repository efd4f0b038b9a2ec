#pragma once
// Game-wide static state registers one reset hook here (usually on first use); the test fixture
// runs them all so every test starts from a fresh process state.
#include <functional>

namespace engine {

void AddResetHook(std::function<void()> hook);
// Runs every hook in registration order. Hooks stay registered.
void RunResetHooks();

}  // namespace engine
