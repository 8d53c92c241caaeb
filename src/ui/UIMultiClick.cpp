/*
 * Counts quick clicks of the button that Awake hooks up and raises the event when the run is long
 * enough.
 */
#include "ui/UIMultiClick.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"

namespace tess {

ENGINE_COMPONENT(UIMultiClick);
ENGINE_ACTION(UIMultiClick, OnButtonClick);

void UIMultiClick::Fields(engine::FieldList<UIMultiClick>& f) {
  f.Add("ClickCount", &UIMultiClick::ClickCount);
  engine::ui::AddEventField(f, "OnMultiClick", &UIMultiClick::OnMultiClick);
}

void UIMultiClick::Awake() {
  _click_count = 0;
  _click_time = engine::Time::time();
  if (auto* button = GetComponent<engine::ui::Button>()) button->onClick.AddListener([this] { OnButtonClick(); });
}

// The gap is measured from the previous click, not from the first: with ClickCount 5, clicks at 0,
// 0.4, 0.8, 1.2 and 1.6 s raise the event. A longer gap makes this click the first of a new run.
void UIMultiClick::OnButtonClick() {
  const double now = engine::Time::time();
  // A little slack for game time summed from frame steps.
  _click_count = now - _click_time <= kGap + 1e-6 ? _click_count + 1 : 1;
  _click_time = now;
  if (_click_count >= ClickCount) {
    // Reset before the event, so listeners see 0 and the next click counts as 1.
    _click_count = 0;
    OnMultiClick.Invoke();
  }
}

}  // namespace tess
