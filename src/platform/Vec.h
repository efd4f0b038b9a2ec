/*
 * Plain value types for positions, sizes and scales, with componentwise arithmetic. Components
 * default to 0, and the operators take and return copies, so no operand is changed.
 */
#pragma once
// Small vector types in world units.
#include <cmath>

namespace engine {

struct Vec2 {
  float x = 0.f, y = 0.f;
  friend constexpr Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
  friend constexpr Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
  friend constexpr Vec2 operator*(Vec2 a, float k) { return {a.x * k, a.y * k}; }
  // Compares components exactly, with no tolerance, so results of different calculations may
  // differ by rounding and compare unequal.
  friend constexpr bool operator==(Vec2, Vec2) = default;
  float Length() const { return std::sqrt(x * x + y * y); }
};

struct Vec3 {
  float x = 0.f, y = 0.f, z = 0.f;
  friend constexpr Vec3 operator+(Vec3 a, Vec3 b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
  friend constexpr Vec3 operator-(Vec3 a, Vec3 b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
  friend constexpr Vec3 operator*(Vec3 a, float k) { return {a.x * k, a.y * k, a.z * k}; }
  friend constexpr bool operator==(Vec3, Vec3) = default;
  // Drops z, which drawing code passes on separately as depth.
  constexpr Vec2 xy() const { return {x, y}; }
  float Length() const { return std::sqrt(x * x + y * y + z * z); }
};

}  // namespace engine
