#pragma once
// What the civil and the military office show: the master's post, level, score and wage, the
// career tasks on hand with their success rates, the lists of all posts and of posts held, and
// resignation. The two offices differ only in their direction and a few texts.

#include <string>

#include "config/ConfIndex.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "life/DirctType.h"
#include "life/MasterPropType.h"
#include "ui/FormControl.h"

namespace tess {

struct CareerTask;
class ApostControl;
class HpostControl;
class ListControl;
class PopupControl;

class OfficeControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> LevelDesc;
  engine::Ref<engine::ui::Text> LevelText;
  engine::Ref<engine::ui::Text> PostDesc;
  engine::Ref<engine::ui::Text> PostText;
  engine::Ref<engine::ui::Text> ScoreDesc;
  engine::Ref<engine::ui::Text> ScoreText;
  engine::Ref<engine::ui::Text> WageDesc;
  engine::Ref<engine::ui::Text> WageText;
  engine::Ref<engine::ui::Text> ApostText;
  engine::Ref<engine::ui::Text> HpostText;
  engine::Ref<engine::ui::Text> ResignText;
  engine::Ref<engine::ui::Text> NoticeText;
  // The tasks on hand.
  engine::Ref<tess::ListControl> ListControl;
  engine::Ref<tess::ApostControl> ApostControl;
  engine::Ref<tess::HpostControl> HpostControl;
  // Optional: without it the stage's shared popup is used.
  engine::Ref<tess::PopupControl> PopupControl;

  void OnApostClick();
  void OnHpostClick();
  void OnResignClick();

  // fixed_rate + ability * rand_rate / rand_std, at most 100; a negative rate never succeeds.
  static int CalcRate(const CareerTask& task);

  static void Fields(engine::FieldList<OfficeControl>& f);

 protected:
  struct Office {
    data::DirctType dirct;
    const char* score_desc;
    data::MasterPropType score;
    const char* notice;
  };
  explicit OfficeControl(Office office) : office_(office) {}

  void OnInit() override;
  void OnOpen() override { ShowData(); }

 private:
  void ShowData();
  void ShowItem(int index, const ConfPtr<CareerTask>& task);
  void OnItemClick(int index, const ConfPtr<CareerTask>& task);
  void DoTask(int index, const CareerTask& task, int rate);
  void DoResign();
  int Dirct() const { return static_cast<int>(office_.dirct); }

  Office office_;
  std::string rate_desc;
  std::string gain_desc;
};

}  // namespace tess
