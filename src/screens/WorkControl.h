#pragma once
// The works of this year: each with how often the master did it and the limit that brought it.
// A work costs its fee and either pays out or brings an event; it stays on offer all year.

#include <string>

#include "config/ConfIndex.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"

namespace tess {

struct WorkItem;

class WorkControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;

  void ShowData();

  static void Fields(engine::FieldList<WorkControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowItem(int index, const ConfPtr<WorkItem>& conf);
  void OnItemClick(int index, const ConfPtr<WorkItem>& conf);

  std::string count_desc_;
  std::string limit_desc_;
};

}  // namespace tess
