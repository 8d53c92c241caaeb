#pragma once
// Every sign of the master's force's level, grouped by family level.

#include <memory>
#include <vector>

#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct FamilyLevel;
struct MasterSign;
class ListControl;
class PopupControl;

class FsignControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<tess::ListControl> ListControl;
  engine::Ref<tess::PopupControl> PopupControl;  // left out of the layout: the stage's popup

  void ShowData();

  static void Fields(engine::FieldList<FsignControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  using Signs = std::vector<std::shared_ptr<const MasterSign>>;
  tess::ListControl* ShowKind(int index, const FamilyLevel& conf, int count);
  void ShowItem(tess::ListControl& grid, const Signs& signs);
  void OnItemClick(int index, const MasterSign& conf);
};

}  // namespace tess
