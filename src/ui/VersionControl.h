#pragma once
// The version panel of the hub and of the system menu, with its update button.

#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

class VersionControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> NowText;
  engine::Ref<engine::ui::Text> NewText;
  engine::Ref<engine::ui::Text> UpdateText;

  // The update prompt of the channel.
  void OnUpdateClick();

  static void Fields(engine::FieldList<VersionControl>& f);

 protected:
  void OnInit() override;
};

}  // namespace tess
