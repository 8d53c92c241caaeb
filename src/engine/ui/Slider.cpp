/*
 * Maps a pointer position to a value and the value to anchor positions. Presses and drags go
 * through FollowPointer to Set, which limits and stores the value, moves the visuals and then
 * notifies.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(Slider, "Slider");

float Slider::normalizedValue() const {
  // Avoids dividing by zero. A reversed range works: value 4 from 10 to 0 gives -6 / -10 = 0.6.
  if (maxValue == minValue) return 0;
  return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::Set(float v, bool notify) {
  // std::clamp needs its lower bound first, so a reversed range is put in order.
  v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
  if (wholeNumbers) v = std::round(v);
  // An unchanged value causes no notice, so a handler that sets the same value again does not
  // loop.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (!notify) return;
  try {
    onValueChanged.Invoke(value_);
  } catch (const std::exception& e) {
    Log::Error("slider " + gameObject().Path() + " failed: " + e.what());
  }
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  if (GameObject* fill = fillRect.Get()) {
    RectTransform& t = fill->transform();
    // The fill stretches from the left edge to n, while the handle has both anchors at n. Vertical
    // anchors stay as they were.
    t.SetAnchors({0, t.anchorMin().y}, {n, t.anchorMax().y});
  }
  if (GameObject* handle = handleRect.Get()) {
    RectTransform& t = handle->transform();
    t.SetAnchors({n, t.anchorMin().y}, {n, t.anchorMax().y});
  }
}

void Slider::FollowPointer(const PointerEventData& e) {
  if (!IsInteractable()) return;
  const Rect r = transform().worldRect();
  if (r.width <= 0) return;
  // With a left edge at 100 and a width of 200, a pointer at 150 gives 0.25; beyond the ends it
  // stays at 0 or 1.
  SetNormalizedValue(std::clamp((e.position.x - r.x) / r.width, 0.0f, 1.0f));
}

void Slider::OnPointerDown(PointerEventData& e) {
  Selectable::OnPointerDown(e);
  FollowPointer(e);
}

void Slider::OnBeginDrag(PointerEventData& e) { FollowPointer(e); }
void Slider::OnDrag(PointerEventData& e) { FollowPointer(e); }

void Slider::OnEnable() {
  Selectable::OnEnable();
  // A value filled in through Fields bypasses Set, so the visuals are brought up to date here.
  UpdateVisuals();
}

void Slider::Fields(FieldList<Slider>& f) {
  f.Inherit<Selectable>();
  f.Add("fillRect", &Slider::fillRect);
  f.Add("handleRect", &Slider::handleRect);
  f.Add("minValue", &Slider::minValue);
  f.Add("maxValue", &Slider::maxValue);
  f.Add("wholeNumbers", &Slider::wholeNumbers);
  f.Add("value", &Slider::value_);
  AddEventField<Slider>(f, "onValueChanged", &Slider::onValueChanged);
}

}  // namespace engine::ui
