#pragma once
// A value between a minimum and a maximum, set by pressing or dragging along the slider; a fill
// rectangle and a handle show it.

#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Slider : public Selectable, public IDragHandler {
 public:
  UiEvent<float> onValueChanged;
  Ref<GameObject> fillRect;
  Ref<GameObject> handleRect;
  float minValue = 0, maxValue = 1;
  bool wholeNumbers = false;

  float value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float normalizedValue() const;
  void SetNormalizedValue(float n) { SetValue(minValue + (maxValue - minValue) * n); }

  void OnPointerDown(PointerEventData& e) override;
  void OnBeginDrag(PointerEventData& e) override;
  void OnDrag(PointerEventData& e) override;
  void OnEndDrag(PointerEventData&) override {}
  static void Fields(FieldList<Slider>& f);

 protected:
  void OnEnable() override;

 private:
  void Set(float v, bool notify);
  void FollowPointer(const PointerEventData& e);
  void UpdateVisuals();
  float value_ = 0;
};

}  // namespace engine::ui
