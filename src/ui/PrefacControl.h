#pragma once
// The preface of a player's very first start: the story's opening lines rise into place one
// after another, then the start button begins the first life with the default story and birth.

#include <vector>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "ui/ViewControl.h"

namespace tess {

class PrefacControl : public ViewControl {
 public:
  float MoveTime = 2;    // kept for the layout; the rise always takes RiseTime
  float InterTime = 0.1f;  // seconds between two lines, and before the first
  engine::Ref<engine::GameObject> ShowPanel;    // one text child per preface line, in order
  engine::Ref<engine::GameObject> StartButton;  // with a child "Text"

  static constexpr float RiseTime = 2;
  static constexpr float RiseDist = 100;

  void OnStartClick();
  int ShowIndex() const { return show_index; }

  static void Fields(engine::FieldList<PrefacControl>& f);

 protected:
  void OnInit() override;
  void OnShow() override;
  void OnHide() override;

 private:
  void ShowLine();

  int show_index = 0;
  // Where each line comes to rest, taken once, so a preface shown again never starts lower.
  std::vector<float> home_y;
};

}  // namespace tess
