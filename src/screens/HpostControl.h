#pragma once
// The posts the master has held in one direction, oldest first, a post held twice listed twice.

#include <string>

#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

class ListControl;

class HpostControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;

  static void Fields(engine::FieldList<HpostControl>& f);

 protected:
  void OnInit() override;
  // Takes "dirct" (4 civil, 5 military).
  void OnOpen() override;

 private:
  std::string level_desc;
  std::string wage_desc;
};

}  // namespace tess
