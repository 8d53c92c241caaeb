#pragma once
// The full-screen view of a life in play: the master's header (name, force, energy, money,
// repute, impact, and a line of marks), the chronicle, the function buttons shown while their
// limits hold, the coin reward button, and the next-year button that a cold panel covers for a
// moment after each year.

#include <memory>
#include <string>

#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "ui/ViewControl.h"

namespace engine {
class GameObject;
namespace ui {
class Text;
}
}  // namespace engine

namespace tess {

namespace data {
enum class MasterPropType;
enum class FamilyPropType;
}  // namespace data

class FormControl;
class ListControl;
class PopupControl;
class ReportUI;
class RewardItem;

class VeskControl : public ViewControl {
 public:
  engine::Ref<engine::ui::Text> NameText, MarkText, ForceText;
  engine::Ref<engine::ui::Text> NextDesc, AtlasDesc, AchiveDesc, RewardDesc;
  engine::Ref<engine::ui::Text> EnergyDesc, MoneyDesc, ReputeDesc, ImpactDesc;
  engine::Ref<engine::ui::Text> EnergyText, MoneyText, ReputeText, ImpactText;
  engine::Ref<engine::GameObject> ColdPanel;
  engine::Ref<tess::ReportUI> ReportUI;
  engine::Ref<tess::ListControl> ListControl;  // the function buttons, id n at child n - 1
  // The view's popup; when the layout leaves it out, one is built from Prefab/Popup under
  // PopupParent (or the view's parent) the first time it is needed.
  engine::Ref<tess::PopupControl> PopupControl;
  engine::Ref<engine::GameObject> PopupParent;
  engine::Ref<tess::FormControl> SystemControl;
  // The panels of the function buttons; one the layout leaves out answers "FuncNotOpen".
  engine::Ref<tess::FormControl> FamilyControl, StudyControl, ProbeControl, ActvtyControl, WorkControl,
      EstateControl, FigureControl, PalaceControl, Office1Control, Office2Control, ForceControl, MemoryControl,
      AtlasControl, AchievementControl;

  // A line of the chronicle, from the stage's note notification.
  void ShowNote(const std::string& info);
  // Refills the chronicle with the current life's saved notes.
  void ShowReport();

  void OnPropNotify(data::MasterPropType prop);
  void OnPropNotify(data::FamilyPropType prop);

  void OnNextClick();
  void OnColdClick();
  void OnRewardClick();
  void OnAchiveClick();
  // The panels of the functions; until a panel exists its button shows "FuncNotOpen".
  void OnFamilyClick();
  void OnStudyClick();
  void OnProbeClick();
  void OnWorkClick();
  void OnMemoryClick();
  void OnActvtyClick();
  void OnEstateClick();
  void OnFigureClick();
  void OnPalaceClick();
  void OnOffice1Click();
  void OnOffice2Click();
  void OnForceClick();
  void OnAtlasClick();
  void OnAchievementClick();
  void OnSystemClick();

  // The reward the button offers now: the first unclaimed one whose limits hold.
  std::shared_ptr<const RewardItem> NextReward() const;
  tess::PopupControl* Popup();

  static void Fields(engine::FieldList<VeskControl>& f);

 protected:
  void OnShow() override;
  void OnDestroy() override;

 private:
  void InitView();
  void ShowData();
  void ShowMark();
  void ShowFuncs();
  void ShowReward();
  void ShowEnergy();
  void ShowForce();
  void Subscribe();
  void Unsubscribe();
  void ShowFuncNotOpen();
  void OpenPanel(const engine::Ref<tess::FormControl>& panel);
  void ClaimReward(int id, int coin);
  void DoubleReward(int id, int coin);

  const void* subscribed_ = nullptr;  // the master whose notifications this view holds
  int master_sub_ = -1;
  int family_sub_ = -1;
};

}  // namespace tess
