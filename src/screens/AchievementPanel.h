#pragma once
// The achievement lines of the current life: per line the last tier whose condition holds now,
// then the first tier that does not hold yet with its progress.

#include <memory>

#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct AchiveItem;

class AchievementPanel : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  // Its children are the rows ("nameT", "descT", "Ok_img", "progress"); child 0 is also the
  // model of more rows.
  engine::Ref<engine::GameObject> itemParent;

  void ShowData();

  static void Fields(engine::FieldList<AchievementPanel>& f);

 protected:
  void OnInit() override;
  void OnOpen() override { ShowData(); }

 private:
  void ShowItem(engine::GameObject& row, const AchiveItem& item, bool reached) const;
};

}  // namespace tess
