#pragma once
// The family panel: the master's living relatives and the family's study directions, in two tabs.
// A relative's popup offers what the master can do with that member; a study row studies in the
// family school. The add button opens the founding of a new study direction.

#include <memory>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

struct CostarOprt;
struct StudyItem;
class FstudyControl;
class ListControl;
class PopupControl;

namespace data {
class CostarData;
}

class FamilyControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> CostarText;
  engine::Ref<engine::ui::Text> StudyText;
  engine::Color ChooseColor;
  engine::Color NormalColor;
  engine::Ref<engine::GameObject> CostarPanel;
  engine::Ref<engine::GameObject> StudyPanel;
  engine::Ref<ListControl> CostarList;
  engine::Ref<ListControl> StudyList;
  engine::Ref<tess::FstudyControl> FstudyControl;
  // Left out of the layout: the stage's shared popup is used.
  engine::Ref<tess::PopupControl> PopupControl;

  void OnFigureClick() { ShowCostarData(); }
  void OnStudyClick() { ShowStudyData(); }
  void OnAddStudy();

  void ShowCostarData();
  void ShowStudyData();

  static void Fields(engine::FieldList<FamilyControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override { ShowCostarData(); }

 private:
  using Member = std::shared_ptr<data::CostarData>;

  void ShowCostarItem(int index, const Member& member);
  void OnCostarItemClick(int index, const Member& member);
  void OnCostarOprtClick(int index, const Member& member, const CostarOprt& conf);
  void ShowStudyItem(int index, const std::shared_ptr<const StudyItem>& conf);
  void OnStudyItemClick(int index, const std::shared_ptr<const StudyItem>& conf);
  void ChooseTab(bool costar);

  std::string age_desc, char_desc, count_desc, ability_desc;
};

}  // namespace tess
