/*
 * Reads a colour field from a layout value, given as hex text or as an array of three or four
 * numbers. The target is written only after the whole value has parsed, so a malformed one leaves
 * it unchanged.
 */
#include "engine/FieldList.h"

#include <charconv>

namespace engine {

namespace {

bool HexByte(std::string_view text, float& out) {
  unsigned value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value, 16);
  // Both digits must be consumed: "1g" stops after the 1 and fails.
  if (ec != std::errc{} || end != text.data() + text.size()) return false;
  out = static_cast<float>(value) / 255.0f;
  return true;
}

bool ParseHex(std::string_view s, Color& out) {
  if (s.empty() || s.front() != '#' || (s.size() != 7 && s.size() != 9)) return false;
  Color c;
  if (!HexByte(s.substr(1, 2), c.r) || !HexByte(s.substr(3, 2), c.g) || !HexByte(s.substr(5, 2), c.b)) return false;
  if (s.size() == 9 && !HexByte(s.substr(7, 2), c.a)) return false;
  out = c;
  return true;
}

}  // namespace

bool FieldCodec<Color>::Read(const LayoutValue& v, Color& out, BindContext& ctx) {
  if (v.IsString()) {
    if (ParseHex(v.AsString(), out)) return true;
    ctx.Fail("colour \"" + v.AsString() + "\" is not #rrggbb or #rrggbbaa");
    return false;
  }
  if (!v.IsArray() || (v.Size() != 3 && v.Size() != 4)) return false;
  // Alpha stays 1 for a three-number array; numbers are stored without clamping.
  float channels[4] = {1, 1, 1, 1};
  for (std::size_t i = 0; i < v.Size(); ++i) {
    if (!v[i].IsNumber()) return false;
    channels[i] = v[i].AsFloat();
  }
  out = Color{channels[0], channels[1], channels[2], channels[3]};
  return true;
}

}  // namespace engine
