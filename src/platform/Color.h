/*
 * Carries an RGBA colour as a constexpr value; a default-constructed one is opaque white, and
 * equality compares the channels exactly, with no tolerance.
 */
#pragma once
// A colour with float channels in [0, 1].
namespace engine {

struct Color {
  float r = 1.f, g = 1.f, b = 1.f, a = 1.f;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1.f, 1.f, 1.f, 1.f}; }
  static constexpr Color Black() { return {0.f, 0.f, 0.f, 1.f}; }
  static constexpr Color Clear() { return {0.f, 0.f, 0.f, 0.f}; }

  friend constexpr bool operator==(const Color&, const Color&) = default;
};

}  // namespace engine
