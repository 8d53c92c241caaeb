#pragma once
// The court of the master's force. A ruler sees the force's strength and enacts policies at the
// ruler's price; a subject sees his rank and proposes policies at the subject's price, for a
// reward. Both may donate or give relief, read the force's description, and open the list of
// signs (FsignControl) and of the policies in force (PolicyControl).

#include <string>

#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct PolicyItem;
class FsignControl;
class ListControl;
class PolicyControl;
class PopupControl;

class PalaceControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> CostarTitle, MasterTitle;
  engine::Ref<engine::ui::Text> LevelDesc, LevelText, SignDesc, SignText, FavorDesc, FavorText, MeritDesc, MeritText;
  engine::Ref<engine::ui::Text> PopulDesc, PopulText, GdpDesc, GdpText, PowerDesc, PowerText, StableDesc, StableText;
  engine::Ref<engine::ui::Text> CsignText, CforceText, CpolicyText, MsignText, MforceText, MpolicyText;
  engine::Ref<engine::ui::Text> DonateText, ReliefText;
  engine::Ref<engine::GameObject> CostarPanel;  // the subject's view
  engine::Ref<engine::GameObject> MasterPanel;  // the ruler's view
  engine::Ref<tess::ListControl> CostarList, MasterList;
  engine::Ref<tess::FsignControl> FsignControl;
  engine::Ref<tess::PolicyControl> PolicyControl;
  engine::Ref<tess::PopupControl> PopupControl;  // left out of the layout: the stage's popup

  void ShowCostarData();
  void ShowMasterData();
  // "NoneDesc", or the names of the policies conf lifts, joined by two spaces.
  static std::string GetMutexDesc(const PolicyItem& conf);

  void OnAsignClick();
  void OnPolicyClick();
  void OnForceClick();
  void OnDonateClick();
  void OnReliefClick();

  static void Fields(engine::FieldList<PalaceControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  void ShowCostarItem(int index, const PolicyItem& conf);
  void ShowMasterItem(int index, const PolicyItem& conf);
  void OnCostarItemClick(int index, const PolicyItem& conf);
  void OnMasterItemClick(int index, const PolicyItem& conf);

  void ShowPolicies(tess::ListControl* list, bool master);
  void ShowPolicy(tess::ListControl& list, int index, const PolicyItem& conf, bool master);
  void OnPolicyItemClick(tess::ListControl& list, int index, const PolicyItem& conf, bool master);
  // Donation (1) and relief (2): one button per spending option.
  void ShowSpend(int oprt, const char* form_key);
  std::string ForceInfo() const;
  tess::PopupControl* Popup() const;

  std::string info_desc, mutex_desc, limit_desc;
};

}  // namespace tess
