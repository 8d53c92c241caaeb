#pragma once
// Buying a post: the career levels for sale with their wage and price. Buying one pays, then a
// post of that level and of the direction the panel was opened with is offered to the master.

#include <string>

#include "config/ConfIndex.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct CareerLevel;
class ListControl;
class PopupControl;

class ChaseControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> NoticeText;
  engine::Ref<tess::ListControl> ListControl;
  engine::Ref<tess::PopupControl> PopupControl;

  static void Fields(engine::FieldList<ChaseControl>& f);

 protected:
  void OnInit() override;
  // Takes "dirct" (4 civil, 5 military).
  void OnOpen() override;

 private:
  void ShowItem(int index, const ConfPtr<CareerLevel>& level);
  void OnItemClick(const CareerLevel& level);

  std::string wage_desc;
  int chase_dirct = 0;
};

}  // namespace tess
