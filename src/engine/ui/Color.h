#pragma once
// Colours: float RGBA for components and layouts, bytes for vertices.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::ui {

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  bool operator==(const Color&) const = default;

  Color32 ToBytes() const;
  static Color FromBytes(Color32 c);
  // "#RRGGBB" or "#RRGGBBAA"; anything else gives nothing.
  static std::optional<Color> Parse(std::string_view hex);
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
};

// Multiplies two colours channel by channel (tint times vertex colour, group alpha).
Color32 Multiply(Color32 c, Color tint);

}  // namespace engine::ui
