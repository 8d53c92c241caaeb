#pragma once
// The account: its guest level, the experience toward the next one and the table of every guest
// level with the age a life starts at and its span.

#include <string>

#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"

namespace tess {

class AccountControl : public FormControl {
 public:
  static constexpr const char* kRightItem = "Prefab/RightItem";

  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::ui::Text> ExpText;
  engine::Ref<engine::ui::Slider> ExpSlider;
  engine::Ref<tess::ListControl> ListControl;

  void ShowData();

  static void Fields(engine::FieldList<AccountControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  std::string level_desc;
};

}  // namespace tess
