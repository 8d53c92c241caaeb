#pragma once
// The policies in force in the master's force, grouped by kind, each with its annulment.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct PolicyItem;
struct PolicyKind;
class ListControl;
class PopupControl;

class PolicyControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;
  engine::Ref<tess::PopupControl> PopupControl;  // left out of the layout: the stage's popup

  void ShowData();

  static void Fields(engine::FieldList<PolicyControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  using Policies = std::vector<std::shared_ptr<const PolicyItem>>;
  tess::ListControl* ShowKind(int index, const PolicyKind& conf, int count);
  void ShowItem(int index, tess::ListControl& grid, const Policies& policies);
  void OnItemClick(int index, int item_index, const PolicyItem& conf);
};

}  // namespace tess
