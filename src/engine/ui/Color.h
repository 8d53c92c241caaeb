#pragma once
// Colours: the engine's float RGBA for components and layouts, bytes for vertices.

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/Color.h"

namespace engine::ui {

struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;
  bool operator==(const Color32&) const = default;
};

Color32 ToBytes(const Color& c);
Color FromBytes(Color32 c);
// "#RRGGBB" or "#RRGGBBAA"; anything else gives nothing.
std::optional<Color> ParseColor(std::string_view hex);
// Multiplies two colours channel by channel (a vertex colour times a tint).
Color32 Multiply(Color32 c, const Color& tint);

}  // namespace engine::ui
