#pragma once
// Internal: registration of the runtime's own component types, done by the registry itself on
// first use (so they are there even when no code of the program refers to them).
namespace engine::detail {
void RegisterBuiltinComponents();
}
