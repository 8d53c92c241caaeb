/*
 * Converts colours between floats from 0 to 1 and bytes, parses hex text and multiplies colours;
 * the functions keep no state.
 */
#include "engine/ui/Color.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace {
std::uint8_t ToByte(float v) {
  // Clamped first, so values outside 0 to 1 saturate instead of wrapping; 0.5 gives 127.5, which
  // rounds to 128.
  return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
}  // namespace

Color32 ToBytes(const Color& c) { return {ToByte(c.r), ToByte(c.g), ToByte(c.b), ToByte(c.a)}; }

Color FromBytes(Color32 c) {
  return {c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, c.a / 255.0f};
}

std::optional<Color> ParseColor(std::string_view hex) {
  if (!hex.empty() && hex.front() == '#') hex.remove_prefix(1);
  if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
  // Alpha starts at 255, so six digits mean opaque: "#FF8000" gives 255, 128, 0, 255.
  std::uint8_t bytes[4] = {0, 0, 0, 255};
  for (std::size_t i = 0; i < hex.size(); i += 2) {
    const int hi = HexDigit(hex[i]);
    const int lo = HexDigit(hex[i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
  }
  return FromBytes({bytes[0], bytes[1], bytes[2], bytes[3]});
}

Color32 Multiply(Color32 c, const Color& tint) {
  const Color32 t = ToBytes(tint);
  auto mul = [](std::uint8_t a, std::uint8_t b) {
    // Adding 127 rounds to the nearest byte and leaves a colour unchanged under 255: (200 * 255 +
    // 127) / 255 = 200.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
  };
  return {mul(c.r, t.r), mul(c.g, t.g), mul(c.b, t.b), mul(c.a, t.a)};
}

}  // namespace engine::ui
