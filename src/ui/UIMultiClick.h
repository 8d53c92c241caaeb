#pragma once
// Raises OnMultiClick after ClickCount clicks of the button on its object, each at most 0.5 s
// after the one before.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/ui/UiEvent.h"

namespace tess {

class UIMultiClick : public engine::Component {
 public:
  static constexpr double kGap = 0.5;

  int ClickCount = 5;
  engine::ui::UiEvent<> OnMultiClick;

  void OnButtonClick();
  int Count() const { return _click_count; }

  static void Fields(engine::FieldList<UIMultiClick>& f);

 protected:
  void Awake() override;

 private:
  int _click_count = 0;
  double _click_time = 0;  // game time of the last click
};

}  // namespace tess
