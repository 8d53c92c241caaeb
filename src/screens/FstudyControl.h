#pragma once
// The founding of a family study direction: the directions the family has not taken up yet, each
// with its condition and its price.

#include <memory>
#include <string>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct StudyItem;
class ListControl;
class PopupControl;

class FstudyControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;
  // Left out of the layout: the stage's shared popup is used.
  engine::Ref<tess::PopupControl> PopupControl;

  void ShowData();

  static void Fields(engine::FieldList<FstudyControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowItem(int index, const std::shared_ptr<const StudyItem>& conf);
  void OnItemClick(int index, const std::shared_ptr<const StudyItem>& conf);
  void Build(int index, const StudyItem& conf);

  std::string limit_desc;
};

}  // namespace tess
