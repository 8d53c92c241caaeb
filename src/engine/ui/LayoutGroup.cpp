/*
 * Holds what the layout groups share: choosing children, aligning them, writing their rectangles
 * and remembering rows for windowed drawing. A subclass stores its measured sizes with SetTotals,
 * then places children through SetChildAlongAxis or SetChildPosition. RecordPlacement runs after
 * vertical placement so that VisibleRange can search the rows later. While enabled, the group is
 * registered with LayoutRebuilder, which watches its size.
 */
#include "engine/ui/LayoutGroup.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/ui/FieldHelpers.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"

namespace engine::ui {

// Tests the child's own active flag, so an inactive ancestor does not empty the list.
std::vector<GameObject*> LayoutGroup::LayoutChildren() const {
  std::vector<GameObject*> out;
  const GameObject& self = gameObject();
  out.reserve(self.childCount());
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    GameObject* c = self.GetChild(i);
    if (c->activeSelf() && !LayoutElement::Ignored(*c)) out.push_back(c);
  }
  return out;
}

void LayoutGroup::SetDirty() { LayoutRebuilder::MarkLayoutForRebuild(gameObject()); }

void LayoutGroup::OnEnable() {
  LayoutRebuilder::Register(this);
  SetDirty();
}

void LayoutGroup::OnDisable() {
  LayoutRebuilder::Unregister(this);
  placed_.clear();
  SetDirty();
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
  totals_[axis] = {min, std::max(min, preferred), flexible};
}

// Relies on Text::Anchor running row by row from UpperLeft at 0: MiddleRight at 5 gives 5 % 3 = 2,
// so 1.0 across, and 5 / 3 = 1, so 0.5 down.
float LayoutGroup::AlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment);
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

// Alignment shares out the spare room: 300 available, 200 of content, padding of 10 on both sides
// and centring give 10 + (300 - 220) * 0.5 = 50. Content that is too large makes the spare room
// negative, so centred or end-aligned content starts before the padding.
float LayoutGroup::StartOffset(int axis, float required_without_padding) const {
  const float required = required_without_padding + padding.Along(axis);
  const float available = axis == 0 ? transform().rect().width : transform().rect().height;
  return padding.Start(axis) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(GameObject& child, int axis, float pos, float size) {
  RectTransform& t = child.transform();
  Vec2 size_delta = t.sizeDelta();
  if (axis == 0) {
    size_delta.x = size;
  } else {
    size_delta.y = size;
  }
  // The size goes first, because SetChildPosition reads sizeDelta to place the pivot.
  if (!(size_delta == t.sizeDelta())) t.SetSizeDelta(size_delta);
  SetChildPosition(child, axis, pos);
}

void LayoutGroup::SetChildPosition(GameObject& child, int axis, float pos) {
  RectTransform& t = child.transform();
  Vec2 amin = t.anchorMin(), amax = t.anchorMax();
  const float edge = axis == 0 ? 0.0f : 1.0f;  // the left edge, or the top edge
  if (axis == 0) {
    amin.x = amax.x = edge;
  } else {
    amin.y = amax.y = edge;
  }
  if (!(amin == t.anchorMin()) || !(amax == t.anchorMax())) t.SetAnchors(amin, amax);
  const Vec2 size = t.sizeDelta();
  Vec2 p = t.anchoredPosition();
  if (axis == 0) {
    // Turns a distance from the edge into a pivot position: pos 10, width 100 and pivot 0.5 give
    // 60.
    p.x = pos + size.x * t.pivot().x;
  } else {
    // y points up while pos runs down from the top: pos 10, height 40 and pivot 0.5 give -30.
    p.y = -pos - size.y * (1 - t.pivot().y);
  }
  if (!(p == t.anchoredPosition())) t.SetAnchoredPosition(p);
}

void LayoutGroup::RecordPlacement(int axis) {
  placed_.clear();
  if (axis != 1) return;
  // A window search sees only the placed rows: children outside the layout (an icon over a row)
  // would never be drawn, so such a group draws all its children.
  const GameObject& self = gameObject();
  for (std::size_t i = 0; i < self.childCount(); ++i) {
    if (self.GetChild(i)->activeSelf() && LayoutElement::Ignored(*self.GetChild(i))) return;
  }
  for (GameObject* c : LayoutChildren()) {
    const Rect r = c->transform().rect();
    const Vec2 p = c->transform().localPosition();
    placed_.push_back({c, p.y + r.y + r.height, p.y + r.y});
  }
  // VisibleRange compares this count to notice children added or removed since.
  placed_child_count_ = gameObject().childCount();
  // A window search needs the rows in order from the top down.
  for (std::size_t i = 1; i < placed_.size(); ++i) {
    // Dropping the record makes VisibleRange return false for rows that are out of order.
    if (placed_[i].top > placed_[i - 1].top) {
      placed_.clear();
      return;
    }
  }
}

// The range is half-open: last is one past the final visible row. With rows 40 high going down
// from 0 and a window from -50 to -90, first is 1 and last is 3.
bool LayoutGroup::VisibleRange(float bottom, float top, std::size_t& first, std::size_t& last) const {
  if (placed_.empty() || placed_child_count_ != gameObject().childCount()) return false;
  // First row whose bottom is below the window's top; last row whose top is above its bottom.
  auto lo = std::partition_point(placed_.begin(), placed_.end(),
                                 [&](const Placed& p) { return p.bottom >= top; });
  auto hi = std::partition_point(lo, placed_.end(), [&](const Placed& p) { return p.top > bottom; });
  first = static_cast<std::size_t>(lo - placed_.begin());
  last = static_cast<std::size_t>(hi - placed_.begin());
  return true;
}

void LayoutGroup::Fields(FieldList<LayoutGroup>& f) {
  f.AddReader(
      "padding",
      [](LayoutGroup& g, const LayoutValue& v, BindContext&) {
        if (v.IsNumber()) {
          const float p = v.AsFloat();
          g.padding = {p, p, p, p};
          return true;
        }
        if (!v.IsArray() || v.Size() != 4) return false;
        // The entries are checked before padding is written, so a bad array leaves it unchanged.
        // Their order is left, right, top, bottom.
        for (std::size_t i = 0; i < 4; ++i) {
          if (!v[i].IsNumber()) return false;
        }
        g.padding = {v[0].AsFloat(), v[1].AsFloat(), v[2].AsFloat(), v[3].AsFloat()};
        return true;
      },
      [](const LayoutGroup& src, LayoutGroup& dst, const CloneMap&) { dst.padding = src.padding; });
  AddEnum<LayoutGroup, Text::Anchor>(
      f, "childAlignment", &LayoutGroup::childAlignment,
      {{"UpperLeft", Text::Anchor::UpperLeft}, {"UpperCenter", Text::Anchor::UpperCenter},
       {"UpperRight", Text::Anchor::UpperRight}, {"MiddleLeft", Text::Anchor::MiddleLeft},
       {"MiddleCenter", Text::Anchor::MiddleCenter}, {"MiddleRight", Text::Anchor::MiddleRight},
       {"LowerLeft", Text::Anchor::LowerLeft}, {"LowerCenter", Text::Anchor::LowerCenter},
       {"LowerRight", Text::Anchor::LowerRight}});
}

}  // namespace engine::ui
