#pragma once
// The probes: one for each memory kind the master has begun to recall. Probing costs its fee and
// gathers points; enough points wake another memory of the kind.

#include <string>

#include "config/ConfIndex.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"

namespace tess {

struct ProbeItem;

class ProbeControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;

  void ShowData();

  static void Fields(engine::FieldList<ProbeControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowItem(int index, const ConfPtr<ProbeItem>& conf);
  void OnItemClick(int index, const ConfPtr<ProbeItem>& conf);

  std::string count_desc_;
  std::string addup_desc_;
};

}  // namespace tess
