#pragma once
// The world's other forces. A ruler sees his force's relation toward each one and may declare war
// on it; anyone else sees the same forces and may move the family into one of them.

#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct ActvtyCalc;
struct ForceOprt;
class FlowControl;
class ListControl;
class PopupControl;

namespace data {
class ForceData;
}

class ForceControl : public FormControl {
 public:
  using Force = std::shared_ptr<data::ForceData>;

  engine::Ref<engine::ui::Text> CostarTitle;
  engine::Ref<engine::ui::Text> MasterTitle;
  engine::Ref<engine::GameObject> CostarPanel;  // the subject's view
  engine::Ref<engine::GameObject> MasterPanel;  // the ruler's view
  engine::Ref<tess::ListControl> CostarList;
  engine::Ref<tess::ListControl> MasterList;
  // Left out of the layout: the stage's popup and story panel are used.
  engine::Ref<tess::PopupControl> PopupControl;
  engine::Ref<tess::FlowControl> FlowControl;

  void ShowCostarData();
  void ShowMasterData();

  static void Fields(engine::FieldList<ForceControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowCostarItem(int index, const Force& data);
  void ShowMasterItem(int index, const Force& data);
  void OnCostarItemClick(int index, const Force& data);
  void OnMasterItemClick(int index, const Force& data);
  void OnCostarOprtClick(int index, const Force& data, const ForceOprt& conf);
  void OnMasterOprtClick(int index, const Force& data, const ForceOprt& conf);
  // The war with its outcome rolled and its outcome row found, before the cost was paid.
  void OnFightOprt(int index, const Force& data, int branch, std::shared_ptr<const ActvtyCalc> calc);

  void ShowData(tess::ListControl* list, bool master);
  void ShowItem(engine::GameObject& row, const Force& data) const;
  // The population, economy and power line, and the stability and awakening line.
  std::string PopulLine(const data::ForceData& data) const;
  std::string StableLine(const data::ForceData& data) const;
  // The line a move-in or war operation adds to the force popup, or "" for any other operation.
  std::string OprtLine(const data::ForceData& data, const ForceOprt& conf, bool master) const;
  void ShowForce(int index, const Force& data, bool master);
  tess::PopupControl* Popup() const;
  tess::FlowControl* Flow() const;

  std::string popul_desc, gdp_desc, power_desc, stable_desc, awaken_desc, relat_desc;
};

}  // namespace tess
