/*
 * Turns the "rect" object of a layout into calls on a RectTransform's setters. Anchors are settled
 * first, then the size, then pivot, position, offsets and scale, because later setters compute
 * from what earlier ones stored. A bad or unknown entry is reported but does not stop the rest
 * from being applied.
 */
#include "engine/RectReader.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/LayoutValue.h"
#include "engine/RectTransform.h"

namespace engine {

namespace {

struct AnchorPreset {
  std::string_view name;
  Vec2 min;
  Vec2 max;
};

// Equal min and max on an axis pin it to a point; different ones stretch it. "top-stretch" spans x
// from 0 to 1 with y held at 1, the top edge.
constexpr std::array<AnchorPreset, 16> kPresets{{
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"stretch", {0, 0}, {1, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"top-left", {0, 1}, {0, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"center-stretch", {0.5f, 0}, {0.5f, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
}};

// One number serves both axes: 2 gives {2, 2}, while [3, 4] gives {3, 4}. Any other shape gives no
// value.
std::optional<Vec2> ReadVec2(const LayoutValue& v) {
  if (v.IsNumber()) return Vec2{v.AsFloat(), v.AsFloat()};
  if (v.IsArray() && v.Size() == 2 && v[0].IsNumber() && v[1].IsNumber()) return Vec2{v[0].AsFloat(), v[1].AsFloat()};
  return std::nullopt;
}

// The array form is minX, minY, maxX, maxY: [0, 0, 1, 0.5] gives min {0, 0} and max {1, 0.5}. min
// and max are written only on success, so a bad value leaves the caller's anchors as they were.
bool ReadAnchors(const LayoutValue& v, Vec2& min, Vec2& max) {
  if (v.IsString()) {
    for (const auto& p : kPresets) {
      if (p.name == v.AsString()) {
        min = p.min;
        max = p.max;
        return true;
      }
    }
    return false;
  }
  if (v.IsArray() && v.Size() == 4) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (!v[i].IsNumber()) return false;
    }
    min = {v[0].AsFloat(), v[1].AsFloat()};
    max = {v[2].AsFloat(), v[3].AsFloat()};
    return true;
  }
  return false;
}

}  // namespace

bool RectReader::Apply(const LayoutValue& rect, RectTransform& t, std::string& error) {
  if (!rect.IsObject()) {
    error = "not an object: " + rect.Dump();
    return false;
  }
  bool ok = true;
  // Keeps the first message; later problems just leave ok false.
  auto fail = [&](const std::string& what) {
    if (ok) error = what;
    ok = false;
  };
  for (const auto& key : rect.Keys()) {
    static constexpr std::array<std::string_view, 9> known{
        "anchors", "anchorMin", "anchorMax", "pivot", "size", "pos", "scale", "offsetMin", "offsetMax"};
    bool isKnown = false;
    for (const auto k : known) isKnown = isKnown || k == key;
    if (!isKnown) fail("unknown key \"" + key + "\"");
  }
  // Starting from the current anchors keeps whichever corner the layout omits. anchorMin and
  // anchorMax are read after "anchors" and so override its corners.
  Vec2 min = t.anchorMin();
  Vec2 max = t.anchorMax();
  if (const auto v = rect["anchors"]; !v.IsNull() && !ReadAnchors(v, min, max)) fail("bad anchors " + v.Dump());
  if (const auto v = rect["anchorMin"]; !v.IsNull()) {
    if (auto p = ReadVec2(v)) min = *p; else fail("bad anchorMin " + v.Dump());
  }
  if (const auto v = rect["anchorMax"]; !v.IsNull()) {
    if (auto p = ReadVec2(v)) max = *p; else fail("bad anchorMax " + v.Dump());
  }
  t.SetAnchors(min, max);
  // Without a size, a stretched axis fills its anchors and a point axis is 100 units.
  Vec2 size{min.x != max.x ? 0.0f : 100.0f, min.y != max.y ? 0.0f : 100.0f};
  if (const auto v = rect["size"]; !v.IsNull()) {
    if (auto p = ReadVec2(v)) size = *p; else fail("bad size " + v.Dump());
  }
  // Set even without a "size" key, so applying a layout again does not keep an old size. It must
  // precede the offsets, which adjust sizeDelta.
  t.SetSizeDelta(size);
  // The order matters: the offsets use the pivot and shift the position, so they follow both. With
  // "stretch", a centered pivot and pos 0, offsetMin 10 gives sizeDelta -10 and position 5;
  // offsetMax -10 then gives -20 and 0, a margin of 10 on each side.
  const std::pair<const char*, void (RectTransform::*)(Vec2)> setters[] = {
      {"pivot", &RectTransform::SetPivot},
      {"pos", &RectTransform::SetAnchoredPosition},
      {"offsetMin", &RectTransform::SetOffsetMin},
      {"offsetMax", &RectTransform::SetOffsetMax},
      {"scale", &RectTransform::SetLocalScale},
  };
  for (const auto& [key, set] : setters) {
    const auto v = rect[key];
    if (v.IsNull()) continue;
    if (auto p = ReadVec2(v)) (t.*set)(*p); else fail(std::string("bad ") + key + " " + v.Dump());
  }
  return ok;
}

}  // namespace engine
