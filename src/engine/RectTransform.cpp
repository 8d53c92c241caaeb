/*
 * Stores six values per object and computes positions and rectangles from them on demand by
 * walking up the parents, so nothing cached goes stale when a parent moves. Setters pass through
 * Change, which raises the version and marks the canvas. A parent's change can move this object
 * without raising this object's version.
 */
#include "engine/RectTransform.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/GameObject.h"

namespace engine {

namespace {
Vec2 Lerp(Vec2 a, Vec2 b, Vec2 t) { return {a.x + (b.x - a.x) * t.x, a.y + (b.y - a.y) * t.y}; }
}  // namespace

template <class Edit>
void RectTransform::Change(Edit edit) {
  // Lists all six placement fields; a new one must be added to both arrays, or edits to it go
  // unnoticed.
  const std::array before{anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_, localScale_};
  edit();
  const std::array after{anchorMin_, anchorMax_, pivot_, sizeDelta_, anchoredPosition_, localScale_};
  // Layouts set the same values again every pass; only a real move counts.
  if (before == after) return;
  ++version_;
  Engine::MarkCanvasChanged();
}

void RectTransform::SetAnchorMin(Vec2 v) { Change([&] { anchorMin_ = v; }); }
void RectTransform::SetAnchorMax(Vec2 v) { Change([&] { anchorMax_ = v; }); }
// One Change for both corners, so the version rises once at most.
void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
  Change([&] {
    anchorMin_ = min;
    anchorMax_ = max;
  });
}
void RectTransform::SetPivot(Vec2 v) { Change([&] { pivot_ = v; }); }
void RectTransform::SetSizeDelta(Vec2 v) { Change([&] { sizeDelta_ = v; }); }
void RectTransform::SetAnchoredPosition(Vec2 v) { Change([&] { anchoredPosition_ = v; }); }
void RectTransform::SetLocalScale(Vec2 v) { Change([&] { localScale_ = v; }); }

Rect RectTransform::ParentRect() const {
  const GameObject* parent = owner_.parent();
  return parent != nullptr ? parent->transform().rect() : Rect{};
}

// The pivot picks a point between the anchor corners. With a parent spanning -100 to 100 and
// anchors 0 and 1, pivot 0.5 gives 0 and pivot 0 gives -100.
Vec2 RectTransform::ReferencePoint(const Rect& parent) const {
  const Vec2 lo = parent.min() + parent.size() * anchorMin_;
  const Vec2 hi = parent.min() + parent.size() * anchorMax_;
  return Lerp(lo, hi, pivot_);
}

Vec2 RectTransform::localPosition() const {
  return ReferencePoint(ParentRect()) + anchoredPosition_;
}

void RectTransform::SetLocalPosition(Vec2 p) {
  // Only anchoredPosition is stored, so a later change of anchors, pivot or parent size moves
  // localPosition again.
  Change([&] { anchoredPosition_ = p - ReferencePoint(ParentRect()); });
}

Rect RectTransform::rect() const {
  const Rect parent = ParentRect();
  // Parent width 200 with anchors 0.25 and 0.75 gives a region of 100; sizeDelta 20 makes the
  // width 120, and pivot 0.5 puts x at -60.
  const Vec2 region = parent.size() * (anchorMax_ - anchorMin_);
  const Vec2 size = region + sizeDelta_;
  return Rect{-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

Vec2 RectTransform::offsetMin() const {
  return anchoredPosition_ - sizeDelta_ * pivot_;
}

Vec2 RectTransform::offsetMax() const {
  return anchoredPosition_ + sizeDelta_ * (Vec2{1, 1} - pivot_);
}

void RectTransform::SetOffsetMin(Vec2 v) {
  // Measured before the edit, which changes what offsetMin() returns. The opposite edge stays put:
  // with sizeDelta 100, position 0 and pivot 0.5, moving offsetMin from -50 to -30 gives sizeDelta
  // 80 and position 10, so offsetMax is still 50.
  const Vec2 offset = v - offsetMin();
  Change([&] {
    sizeDelta_ -= offset;
    anchoredPosition_ += offset * (Vec2{1, 1} - pivot_);
  });
}

void RectTransform::SetOffsetMax(Vec2 v) {
  const Vec2 offset = v - offsetMax();
  Change([&] {
    sizeDelta_ += offset;
    // Growing at the top right moves the pivot by its own share of the growth, which holds
    // offsetMin still.
    anchoredPosition_ += offset * pivot_;
  });
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
  const Rect parent = ParentRect();
  Change([&] {
    if (axis == 0) {
      // The anchors already supply part of the size: for 150 in a parent 200 wide with anchors 0
      // and 1, sizeDelta becomes -50.
      sizeDelta_.x = size - parent.width * (anchorMax_.x - anchorMin_.x);
    } else {
      sizeDelta_.y = size - parent.height * (anchorMax_.y - anchorMin_.y);
    }
  });
}

Vec2 RectTransform::lossyScale() const {
  Vec2 scale = localScale_;
  for (const GameObject* p = owner_.parent(); p != nullptr; p = p->parent()) {
    scale = scale * p->transform().localScale_;
  }
  return scale;
}

Vec2 RectTransform::TransformPoint(Vec2 local) const {
  Vec2 point = local;
  for (const GameObject* o = &owner_; o != nullptr; o = o->parent()) {
    const RectTransform& t = o->transform();
    // Scale first, then shift, taking the point into the parent's space: 5 with scale 2 and
    // localPosition 10 becomes 20.
    point = point * t.localScale_ + t.localPosition();
  }
  return point;
}

Vec2 RectTransform::InverseTransformPoint(Vec2 world) const {
  const GameObject* parent = owner_.parent();
  // The recursion undoes the outermost ancestor first, the reverse order of TransformPoint.
  const Vec2 inParent = parent != nullptr ? parent->transform().InverseTransformPoint(world) : world;
  const Vec2 p = inParent - localPosition();
  // A zero scale has no inverse, so that axis gives 0 instead of dividing by zero.
  return {localScale_.x != 0 ? p.x / localScale_.x : 0, localScale_.y != 0 ? p.y / localScale_.y : 0};
}

Vec2 RectTransform::position() const { return TransformPoint({0, 0}); }

Rect RectTransform::worldRect() const {
  const Rect local = rect();
  const Vec2 a = TransformPoint(local.min());
  const Vec2 b = TransformPoint(local.max());
  // A negative scale swaps the corners: -20 and 80 scaled by -1 become 20 and -80. Sorting them
  // keeps width and height from turning negative.
  const Vec2 lo{std::min(a.x, b.x), std::min(a.y, b.y)};
  const Vec2 hi{std::max(a.x, b.x), std::max(a.y, b.y)};
  return Rect{lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

std::array<Vec2, 4> RectTransform::GetWorldCorners() const {
  // Built from the sorted rectangle, so the corner order holds for mirrored objects too.
  const Rect r = worldRect();
  return {Vec2{r.x, r.y}, Vec2{r.x, r.y + r.height}, Vec2{r.x + r.width, r.y + r.height},
          Vec2{r.x + r.width, r.y}};
}

}  // namespace engine
