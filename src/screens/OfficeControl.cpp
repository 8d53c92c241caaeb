/*
 * Shows the master's current post with its level, score and wage, and runs the career tasks and
 * resignation of one office. The Office value passed by the derived class supplies the direction,
 * the score property and two text keys. ShowData resolves the post and draws a row per task; a row
 * click leads through a confirm popup to DoTask, which pays, rolls and saves. DoResign takes the
 * same popup route but closes the panel as well. The lists of all posts and of held posts are
 * separate panels that receive the direction as a parameter.
 */
#include "screens/OfficeControl.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>

#include "config/ConfManager.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "foundation/CommonTool.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "screens/ApostControl.h"
#include "screens/HpostControl.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/ShowParam.h"

namespace tess {

// The actions are registered on the base class, while each derived office registers itself as a
// component.
ENGINE_ACTION(OfficeControl, OnApostClick);
ENGINE_ACTION(OfficeControl, OnHpostClick);
ENGINE_ACTION(OfficeControl, OnResignClick);

namespace {

using C = data::LifeConf;

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

void SetLabel(const engine::Ref<engine::ui::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}

// An unbound text reads as empty, so the resign popup can still be filled.
std::string LabelOf(const engine::Ref<engine::ui::Text>& text) { return text ? text->text() : ""; }

}  // namespace

void OfficeControl::Fields(engine::FieldList<OfficeControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &OfficeControl::TitleText);
  f.Add("LevelDesc", &OfficeControl::LevelDesc);
  f.Add("LevelText", &OfficeControl::LevelText);
  f.Add("PostDesc", &OfficeControl::PostDesc);
  f.Add("PostText", &OfficeControl::PostText);
  f.Add("ScoreDesc", &OfficeControl::ScoreDesc);
  f.Add("ScoreText", &OfficeControl::ScoreText);
  f.Add("WageDesc", &OfficeControl::WageDesc);
  f.Add("WageText", &OfficeControl::WageText);
  f.Add("ApostText", &OfficeControl::ApostText);
  f.Add("HpostText", &OfficeControl::HpostText);
  f.Add("ResignText", &OfficeControl::ResignText);
  f.Add("NoticeText", &OfficeControl::NoticeText);
  f.Add("ListControl", &OfficeControl::ListControl);
  f.Add("ApostControl", &OfficeControl::ApostControl);
  f.Add("HpostControl", &OfficeControl::HpostControl);
  f.Add("PopupControl", &OfficeControl::PopupControl);
}

void OfficeControl::OnInit() {
  // Both offices carry the same title.
  SetLabel(TitleText, PanelTool::Text("Office1Title"));
  SetLabel(LevelDesc, PanelTool::Text("CareerLevel"));
  SetLabel(PostDesc, PanelTool::Text("CareerPost"));
  SetLabel(ScoreDesc, PanelTool::Text(office_.score_desc));
  SetLabel(WageDesc, PanelTool::Text("CareerWage"));
  SetLabel(ApostText, PanelTool::Text("AllPost"));
  SetLabel(HpostText, PanelTool::Text("HisPost"));
  SetLabel(ResignText, PanelTool::Text("ResignPost"));
  SetLabel(NoticeText, PanelTool::Text(office_.notice));
  rate_desc = PanelTool::Text("SuccessRate");
  gain_desc = PanelTool::Text("GainDesc");
}

// With fixed_rate 30, ability 50, rand_rate 40 and rand_std 100 the bonus is 50 * 40 / 100 = 20,
// so the rate is 50. The result is capped at the top only; a negative sum is returned as it is.
int OfficeControl::CalcRate(const CareerTask& task) {
  const std::int64_t ability = Vesk().Master().GetProp(task.rand_key);
  // The product is taken in 64 bits so that it cannot overflow an int, and before the division
  // because 40 / 100 on its own would truncate to 0. A rand_std of 0 means no bonus instead of a
  // division by zero.
  const std::int64_t bonus = task.rand_std == 0 ? 0 : ability * task.rand_rate / task.rand_std;
  return static_cast<int>(std::min<std::int64_t>(task.fixed_rate + bonus, 100));
}

void OfficeControl::ShowData() {
  // Clearing comes first because the early return below would otherwise leave the rows of an
  // earlier opening in view.
  if (ListControl) ListControl->HideChilds();
  const auto& conf = ConfManager::Instance();
  const auto& master = Vesk().Master();
  const int post_id = master.GetProp(data::MasterPropType::Post);
  SetLabel(ScoreText, std::to_string(master.GetProp(office_.score)));
  const auto post = C::Find(conf.CareerItem1s, post_id);
  // The last two digits of the post's level select the career level: 512 looks up row 12.
  const auto level = post ? C::Find(conf.CareerLevels, post->level % 100) : nullptr;
  if (!post || !level) {
    // Only a master holding a post of the office is offered it; show an empty office otherwise.
    engine::Log::Error("office " + std::to_string(Dirct()) + ": no post or career level for post " +
                       std::to_string(post_id));
    SetLabel(LevelText, "");
    SetLabel(PostText, "");
    SetLabel(WageText, "0");
    return;
  }
  SetLabel(LevelText, PanelTool::Text(level->name));
  SetLabel(PostText, PanelTool::Text(post->name));
  SetLabel(WageText, std::to_string(level->wage));
  int index = 0;
  for (const int id : master.tasks) {
    const auto task = C::Find(conf.CareerTask1s, id);
    if (!task) {
      engine::Log::Error("office: the master's task " + std::to_string(id) + " has no row; it is left out");
      continue;
    }
    ShowItem(index++, task);
  }
}

void OfficeControl::ShowItem(int index, const ConfPtr<CareerTask>& task) {
  if (!ListControl) return;
  engine::GameObject* row = ListControl->GetChild(index, PanelTool::kMainItem);
  if (row == nullptr) return;
  PanelTool::FillMain(*row, task->icon, task->name, task->desc);
  PanelTool::SetText(*row, "Count", PanelTool::Line(rate_desc, std::to_string(CalcRate(*task)) + "%"));
  PanelTool::SetText(*row, "Point", PanelTool::Line(gain_desc, data::DescribeTool::GetGainDesc(task->gain)));
  PanelTool::SetText(*row, "Cost", data::DescribeTool::GetCostDesc(task->cost));
  PanelTool::SetClick(*row, [this, index, task] { OnItemClick(index, task); });
  row->SetActive(true);
}

void OfficeControl::OnItemClick(int index, const ConfPtr<CareerTask>& task) {
  // The rate is worked out again at the click and then fixed in the callback, so the roll uses the
  // figure handed to the popup.
  const int rate = CalcRate(*task);
  PanelTool::ShowConfirm(PanelTool::Popup(*this, PopupControl), "HandleTask",
                         {PanelTool::Text(task->name), PanelTool::Text(task->desc), std::to_string(rate),
                          data::DescribeTool::GetCostDesc(task->cost)},
                         [this, index, task, rate] { DoTask(index, *task, rate); });
}

void OfficeControl::DoTask(int index, const CareerTask& task, int rate) {
  // The cost is taken before the roll and is not returned on failure. A failed task stays among
  // the tasks and on the list, so it can be paid for and tried again.
  if (!PanelTool::Pay(task.cost)) return;
  auto& vesk = Vesk();
  if (CommonTool::Random(0, 100) < rate) {
    vesk.DoGain(task.gain);
    // A task is offered once per life: done, it leaves the tasks on hand.
    vesk.Master().tasks.erase(task.id);
    vesk.Master().Change();
    if (ListControl) ListControl->HideChild(index);
    PanelTool::Toast(C::Format(PanelTool::Text("HandleTaskSucs"), {PanelTool::Text(task.name)}));
  } else {
    PanelTool::Toast(C::Format(PanelTool::Text("HandleTaskFail"), {PanelTool::Text(task.name)}));
  }
  vesk.Save();
  if (auto* popup = PanelTool::Popup(*this, PopupControl)) popup->Close();
}

void OfficeControl::OnResignClick() {
  // The popup quotes the labels ShowData filled in rather than looking the post up again.
  PanelTool::ShowConfirm(PanelTool::Popup(*this, PopupControl), "ResignPost",
                         {LabelOf(LevelText), LabelOf(PostText), LabelOf(WageText)}, [this] { DoResign(); });
}

void OfficeControl::DoResign() {
  auto& vesk = Vesk();
  vesk.Master().DoResign(office_.dirct);
  vesk.Save();
  if (auto* popup = PanelTool::Popup(*this, PopupControl)) popup->Close();
  // The panel closes too, since what it displays belongs to the post just given up.
  Close();
}

void OfficeControl::OnApostClick() {
  if (ApostControl) ApostControl->Open(ShowParam{{"dirct", Dirct()}});
}

void OfficeControl::OnHpostClick() {
  if (HpostControl) HpostControl->Open(ShowParam{{"dirct", Dirct()}});
}

}  // namespace tess
