/*
 * Moves a content object inside a view by changing its anchored position. Drag and wheel input
 * compute a wanted position, CalculateOffset returns the correction that brings it back within
 * bounds, and SetContentPosition writes the sum. AfterLayout then runs on the new sizes: it glides
 * or corrects the content, measures the drag speed and reports a changed normalised position.
 * Bounds are compared in the view's local space, with y up.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(ScrollRect, "ScrollRect");

namespace {
// Gaps and overlaps up to this size count as none, which absorbs float rounding.
constexpr float kSlack = 0.001f;
float Axis(Vec2 v, int axis) { return axis == 0 ? v.x : v.y; }
void SetAxisOf(Vec2& v, int axis, float value) { (axis == 0 ? v.x : v.y) = value; }
}  // namespace

// Never null, so callers use the result unchecked.
GameObject* ScrollRect::View() const {
  GameObject* v = viewport.Get();
  return v != nullptr ? v : &gameObject();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
  const Rect r = View()->transform().rect();
  return {{r.x, r.y}, {r.x + r.width, r.y + r.height}};
}

ScrollRect::Bounds ScrollRect::ContentBounds() const {
  GameObject* c = content.Get();
  if (c == nullptr) return {};
  // Two opposite world corners are taken into view space, so the result compares directly with
  // ViewBounds.
  const Rect world = c->transform().worldRect();
  const RectTransform& view = View()->transform();
  Bounds b{view.InverseTransformPoint({world.x, world.y}),
           view.InverseTransformPoint({world.x + world.width, world.y + world.height})};
  // Content smaller than the view counts as view-sized, grown around its pivot.
  const Bounds v = ViewBounds();
  // With a view 100 high, content 60 high and pivot y 1, the excess of 40 all goes below the
  // content, which therefore rests at the top. Pivot 0.5 would add 20 on each side and centre it.
  const Vec2 pivot = c->transform().pivot();
  for (int axis = 0; axis < 2; ++axis) {
    const float size = Axis(b.max, axis) - Axis(b.min, axis);
    const float view_size = Axis(v.max, axis) - Axis(v.min, axis);
    const float excess = view_size - size;
    if (excess <= 0) continue;
    const float p = Axis(pivot, axis);
    SetAxisOf(b.min, axis, Axis(b.min, axis) - excess * p);
    SetAxisOf(b.max, axis, Axis(b.max, axis) + excess * (1 - p));
  }
  return b;
}

// Shifts the content bounds by delta and looks for a gap at either edge. Content is at least
// view-sized here, so closing the gap at one edge does not open one at the other. For a view from
// 0 to 100 and shifted content from -150 to 80, max_offset is 20, and moving up by 20 closes the
// gap at the top.
Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
  Vec2 offset;
  if (!clamped) return offset;
  const Bounds v = ViewBounds();
  Bounds c = ContentBounds();
  if (horizontal) {
    c.min.x += delta.x;
    c.max.x += delta.x;
    const float max_offset = v.max.x - c.max.x;
    const float min_offset = v.min.x - c.min.x;
    if (min_offset < -kSlack) {
      offset.x = min_offset;
    } else if (max_offset > kSlack) {
      offset.x = max_offset;
    }
  }
  if (vertical) {
    c.min.y += delta.y;
    c.max.y += delta.y;
    const float max_offset = v.max.y - c.max.y;
    const float min_offset = v.min.y - c.min.y;
    if (max_offset > kSlack) {
      offset.y = max_offset;
    } else if (min_offset < -kSlack) {
      offset.y = min_offset;
    }
  }
  return offset;
}

void ScrollRect::SetContentPosition(Vec2 anchored) {
  GameObject* c = content.Get();
  if (c == nullptr) return;
  const Vec2 now = c->transform().anchoredPosition();
  // An axis that does not scroll keeps its present value, whatever the caller asked for.
  if (!horizontal) anchored.x = now.x;
  if (!vertical) anchored.y = now.y;
  if (!(anchored == now)) c->transform().SetAnchoredPosition(anchored);
}

Vec2 ScrollRect::contentOffset() const {
  GameObject* c = content.Get();
  return c != nullptr ? c->transform().anchoredPosition() : Vec2{};
}

Vec2 ScrollRect::normalizedPosition() {
  const Bounds v = ViewBounds();
  const Bounds c = ContentBounds();
  Vec2 out;
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = (Axis(c.max, axis) - Axis(c.min, axis)) - (Axis(v.max, axis) - Axis(v.min, axis));
    const float at = Axis(v.min, axis) - Axis(c.min, axis);
    // With a view from 0 to 100 and content from -150 to 100, hidden is 150 and at is 150, giving
    // 1, the top. Content that fits has nothing hidden, so the division is avoided.
    float n = hidden <= kSlack ? (at > kSlack ? 1.0f : 0.0f) : at / hidden;
    SetAxisOf(out, axis, n);
  }
  return out;
}

// Solves normalizedPosition backwards: with 150 hidden and a view starting at 0, value 1 puts the
// content's lower edge at -150 and value 0 puts it at 0. The position then moves by the difference
// from the present edge. The value is not limited here.
void ScrollRect::SetAxis(float value, int axis) {
  GameObject* c = content.Get();
  if (c == nullptr) return;
  const Bounds v = ViewBounds();
  const Bounds b = ContentBounds();
  const float hidden = (Axis(b.max, axis) - Axis(b.min, axis)) - (Axis(v.max, axis) - Axis(v.min, axis));
  const float target_min = Axis(v.min, axis) - value * hidden;
  Vec2 pos = c->transform().anchoredPosition();
  SetAxisOf(pos, axis, Axis(pos, axis) + target_min - Axis(b.min, axis));
  if (!(pos == c->transform().anchoredPosition())) c->transform().SetAnchoredPosition(pos);
  // Otherwise a running glide would carry the content away from the position just set.
  SetAxisOf(velocity_, axis, 0);
}

void ScrollRect::SetNormalizedPosition(Vec2 position) {
  SetAxis(position.x, 0);
  SetAxis(position.y, 1);
}

void ScrollRect::SetVerticalNormalizedPosition(float y) { SetAxis(y, 1); }
void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetAxis(x, 0); }

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = {}; }

void ScrollRect::OnBeginDrag(PointerEventData& e) {
  // Must come before the OnDrag call below, which ignores events while this is false.
  dragging_ = true;
  // The drag began a little way from the press: count from the press.
  pointer_start_ = View()->transform().InverseTransformPoint(e.pressPosition);
  content_start_ = contentOffset();
  OnDrag(e);
}

void ScrollRect::OnDrag(PointerEventData& e) {
  if (!dragging_) return;
  const Vec2 pointer = View()->transform().InverseTransformPoint(e.position);
  // Measured from the start of the drag rather than added up per event, so movement cut off at an
  // edge does not build up an error between pointer and content.
  Vec2 pos = content_start_ + (pointer - pointer_start_);
  const Vec2 offset = CalculateOffset(pos - contentOffset());
  SetContentPosition(pos + offset);
}

// velocity_ is kept, so AfterLayout continues the movement as a glide.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& e) {
  Vec2 delta = e.scrollDelta;
  if (vertical && !horizontal) delta = {0, delta.y};
  // A wheel that turns only in y still scrolls a horizontal view.
  if (horizontal && !vertical) delta = {delta.y, 0};
  // A wheel turned away from the player goes back towards the top: the content moves down.
  Vec2 pos = contentOffset() - delta * scrollSensitivity;
  SetContentPosition(pos + CalculateOffset(pos - contentOffset()));
  velocity_ = {};
}

void ScrollRect::AfterLayout() {
  const float dt = Time::deltaTime();
  if (!dragging_ && dt > 0 && (velocity_.x != 0 || velocity_.y != 0)) {
    Vec2 pos = contentOffset();
    for (int axis = 0; axis < 2; ++axis) {
      // The power makes the decay independent of the frame rate: at rate 0.135, a speed of 1000
      // falls to about 367 after half a second, in one step or in many.
      float v = Axis(velocity_, axis) * std::pow(decelerationRate, dt);
      // The decay alone would never reach zero, so slow movement is cut off.
      if (std::abs(v) < 1) v = 0;
      SetAxisOf(velocity_, axis, v);
      SetAxisOf(pos, axis, Axis(pos, axis) + v * dt);
    }
    const Vec2 offset = CalculateOffset(pos - contentOffset());
    // A correction means an edge was reached, which ends the glide on that axis.
    if (offset.x != 0) velocity_.x = 0;
    if (offset.y != 0) velocity_.y = 0;
    SetContentPosition(pos + offset);
  } else if (!dragging_) {
    // Without a glide the content may still be out of bounds, for example after the layout changed
    // its size.
    const Vec2 offset = CalculateOffset({});
    if (offset.x != 0 || offset.y != 0) SetContentPosition(contentOffset() + offset);
  }
  if (dragging_ && inertia && dt > 0) {
    const Vec2 now = contentOffset();
    // Smooths uneven pointer events: moving 10 units in 0.02 seconds is a speed of 500, which from
    // rest gives 400.
    velocity_ = velocity_ * 0.2f + ((now - prev_position_) * (1 / dt)) * 0.8f;
  }
  if (!inertia) velocity_ = {};
  // Taken after all movement of this pass, as the next pass measures the drag speed from it.
  prev_position_ = contentOffset();
  const Vec2 n = normalizedPosition();
  if (!(n == last_normalized_)) {
    // The stored position starts at -1, so the first pass records the real one without a notice.
    const bool first = last_normalized_.x < 0;
    last_normalized_ = n;
    if (first) return;
    // A failing handler is logged and does not break off the caller's work.
    try {
      onValueChanged.Invoke(n);
    } catch (const std::exception& e) {
      Log::Error("scroll view " + gameObject().Path() + " failed: " + e.what());
    }
  }
}

void ScrollRect::Awake() {
  GameObject* view = View();
  if (view->GetComponent<RectMask2D>() == nullptr) view->AddComponent<RectMask2D>();
}

void ScrollRect::OnEnable() {
  auto& all = UiSystem::Get().scroll_rects;
  // Enabling again must not list the same view twice.
  if (std::none_of(all.begin(), all.end(), [this](const Ref<ScrollRect>& s) { return s.Get() == this; })) {
    all.emplace_back(this);
  }
}

void ScrollRect::Fields(FieldList<ScrollRect>& f) {
  f.Add("content", &ScrollRect::content);
  f.Add("viewport", &ScrollRect::viewport);
  f.Add("horizontal", &ScrollRect::horizontal);
  f.Add("vertical", &ScrollRect::vertical);
  f.Add("clamped", &ScrollRect::clamped);
  f.Add("inertia", &ScrollRect::inertia);
  f.Add("decelerationRate", &ScrollRect::decelerationRate);
  f.Add("scrollSensitivity", &ScrollRect::scrollSensitivity);
  AddEventField<ScrollRect>(f, "onValueChanged", &ScrollRect::onValueChanged);
}

}  // namespace engine::ui
