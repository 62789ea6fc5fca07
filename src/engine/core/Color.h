/*
 * Holds a colour as four floats and unpacks, tints and mixes it, all usable in constant
 * expressions.
 */
#pragma once

#include <cstdint>

namespace tussle {

/// An sRGB colour with straight alpha, each channel in 0..1.
struct Color {
  float r = 1;
  float g = 1;
  float b = 1;
  float a = 1;

  /// From 0xRRGGBB.
  static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
    // The shift binds tighter than the mask: 0xff8000 gives 255, 128 and 0 before the division.
    return {(rgb >> 16 & 0xff) / 255.f, (rgb >> 8 & 0xff) / 255.f, (rgb & 0xff) / 255.f, alpha};
  }

  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
  constexpr bool operator==(const Color&) const = default;
};

// Does not clamp t, so values outside 0..1 overshoot the two colours.
constexpr Color blend(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

}  // namespace tussle
