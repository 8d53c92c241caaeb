#pragma once
// The placement of a game object in its parent's rectangle, as UI layouts describe it.
//
// Coordinates are in canvas units with x to the right and y up. A parent's rectangle is given in
// its own local space, whose origin is the parent's pivot. The anchors (0..1 of the parent's
// rectangle) mark a reference region; the object's size is that region's size plus sizeDelta,
// and anchoredPosition places the pivot relative to the reference point that the pivot picks in
// the region. localPosition is the pivot in the parent's local space (the two are kept in step).
// A root object has an empty parent rectangle at the origin: its size is sizeDelta. Scale applies
// around the pivot and multiplies down the parent chain. There is no rotation.

#include <array>

#include "engine/Rect.h"
#include "engine/Vec2.h"

namespace engine {

class GameObject;

class RectTransform {
 public:
  explicit RectTransform(GameObject& owner) : owner_(owner) {}
  RectTransform(const RectTransform&) = delete;
  RectTransform& operator=(const RectTransform&) = delete;

  Vec2 anchorMin() const { return anchorMin_; }
  Vec2 anchorMax() const { return anchorMax_; }
  Vec2 pivot() const { return pivot_; }
  Vec2 sizeDelta() const { return sizeDelta_; }
  Vec2 anchoredPosition() const { return anchoredPosition_; }
  Vec2 localScale() const { return localScale_; }
  void SetAnchorMin(Vec2 v);
  void SetAnchorMax(Vec2 v);
  void SetAnchors(Vec2 min, Vec2 max);
  void SetPivot(Vec2 v);
  void SetSizeDelta(Vec2 v);
  void SetAnchoredPosition(Vec2 v);
  void SetLocalScale(Vec2 v);

  // The pivot in the parent's local space.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 p);
  // Edges relative to the anchor corners (bottom-left and top-right), as a stretched object
  // is usually given.
  Vec2 offsetMin() const;
  Vec2 offsetMax() const;
  void SetOffsetMin(Vec2 v);
  void SetOffsetMax(Vec2 v);
  // Sets the width (axis 0) or height (axis 1) keeping the anchors.
  void SetSizeWithCurrentAnchors(int axis, float size);

  // This object's rectangle in its own local space (origin at the pivot, unscaled).
  Rect rect() const;
  // The rectangle in world (canvas root) space, with the scales of the parent chain applied.
  Rect worldRect() const;
  // World corners: bottom-left, top-left, top-right, bottom-right.
  std::array<Vec2, 4> GetWorldCorners() const;
  // The pivot in world space, and the accumulated scale.
  Vec2 position() const;
  Vec2 lossyScale() const;
  // Maps between world space and this object's local space.
  Vec2 TransformPoint(Vec2 local) const;
  Vec2 InverseTransformPoint(Vec2 world) const;

  // Counts every change of this transform, so caches (layout, drawing) can notice one; a change
  // also marks the canvas changed.
  unsigned version() const { return version_; }

 private:
  Rect ParentRect() const;
  Vec2 ReferencePoint(const Rect& parent) const;
  // Runs edit and, when it moved anything, counts the change.
  template <class Edit>
  void Change(Edit edit);

  GameObject& owner_;
  Vec2 anchorMin_{0.5f, 0.5f};
  Vec2 anchorMax_{0.5f, 0.5f};
  Vec2 pivot_{0.5f, 0.5f};
  Vec2 sizeDelta_{100, 100};
  Vec2 anchoredPosition_{};
  Vec2 localScale_{1, 1};
  unsigned version_ = 0;
};

}  // namespace engine
