#pragma once
// The estates: the owned ones with their level and yearly income, each offering an upgrade, and
// the list of estates that can be built. A ruler pays the ruler's price for both.

#include <string>

#include "config/ConfIndex.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "life/MasterData.h"
#include "ui/FormControl.h"

namespace tess {

struct EstateItem;
class ListControl;
class PopupControl;

class EstateControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> NowTitle;
  engine::Ref<engine::ui::Text> NewTitle;
  engine::Ref<engine::GameObject> NowPanel;
  engine::Ref<engine::GameObject> NewPanel;
  engine::Ref<tess::ListControl> NowList;
  engine::Ref<tess::ListControl> NewList;
  // Optional: without it the stage's shared popup is used.
  engine::Ref<tess::PopupControl> PopupControl;

  void OnAddClick();
  void OnNewClose() { ShowNowData(); }

  static void Fields(engine::FieldList<EstateControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override { ShowNowData(); }

 private:
  void ShowNowData();
  void ShowNowItem(int index, const ConfPtr<EstateItem>& conf, int level);
  void OnNowItemClick(int index, const ConfPtr<EstateItem>& conf);
  void DoUpgrade(int index, const ConfPtr<EstateItem>& conf, int next, const data::IntMap& cost);
  bool CanBuild(const EstateItem& conf) const;
  void ShowNewData();
  void ShowNewItem(int index, const ConfPtr<EstateItem>& conf);
  void OnNewItemClick(int index, const ConfPtr<EstateItem>& conf);
  void DoBuild(int index, const EstateItem& conf, const data::IntMap& cost);
  tess::PopupControl* Popup() const;

  std::string level_desc;
  std::string gain_desc;
};

}  // namespace tess
