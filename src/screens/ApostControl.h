#pragma once
// Every post of one direction, grouped by career level; a post opens its details.

#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

class ListControl;
class PopupControl;

class ApostControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;
  // Optional: without it the stage's shared popup is used.
  engine::Ref<tess::PopupControl> PopupControl;

  static void Fields(engine::FieldList<ApostControl>& f);

 protected:
  void OnInit() override;
  // Takes "dirct" (4 civil, 5 military).
  void OnOpen() override;
};

}  // namespace tess
