/*
 * Shows the stored results of finished lives as rows of text and opens a separate panel for the
 * one clicked. OnInit caches the label texts, OnOpen empties the list, and ShowData walks the
 * results and hands the non-null ones to ShowItem. The click handler passes the shared result
 * itself on to the panel, so nothing is looked up again.
 */
#include "screens/HistoryControl.h"

#include <string>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "life/DataManager.h"
#include "life/ResultData.h"
#include "life/StoryData.h"
#include "screens/PanelTool.h"
#include "ui/ShowParam.h"

namespace tess {

ENGINE_COMPONENT(HistoryControl);

void HistoryControl::Fields(engine::FieldList<HistoryControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &HistoryControl::TitleText);
  f.Add("NoticeText", &HistoryControl::NoticeText);
  f.Add("ListControl", &HistoryControl::ListControl);
  f.Add("ResultControl", &HistoryControl::ResultControl);
}

void HistoryControl::OnInit() {
  if (TitleText) TitleText->SetText(LanguageTool::Get("HistoryTitle"));
  if (NoticeText) NoticeText->SetText(LanguageTool::Get("HistoryNotice"));
  age_desc = LanguageTool::Get("AgeDesc");
  spouse_desc = LanguageTool::Get("SpousesDesc");
  child_desc = LanguageTool::Get("ChildsDesc");
}

void HistoryControl::OnOpen() {
  if (!ListControl) return;
  ListControl->HideChilds();
  ShowData();
}

void HistoryControl::ShowData() {
  const auto& results = data::DataManager::Instance().StoryData().Results();
  int index = 0;
  // Walking in reverse puts the last stored result in row 0; a null entry is skipped without using
  // up an index.
  for (auto it = results.rbegin(); it != results.rend(); ++it) {
    if (*it) ShowItem(index++, *it);
  }
}

void HistoryControl::ShowItem(int index, const std::shared_ptr<data::ResultData>& data) {
  engine::GameObject* row = ListControl ? ListControl->GetChild(index, PanelTool::kMainItem) : nullptr;
  if (row == nullptr) return;
  PanelTool::SetIcon(*row, ConfManager::Instance().GetConstStr("MaleDefaultHead"));
  PanelTool::SetText(*row, "Name", data->Name());
  // The line is blanked rather than left with whatever text the row held.
  PanelTool::SetText(*row, "Desc", "");
  PanelTool::SetText(*row, "Count", PanelTool::Line(age_desc, std::to_string(data->age)));
  // With 2 spouses and 3 children the line joins both filled labels, parted by two spaces.
  PanelTool::SetText(*row, "Point", PanelTool::Line(spouse_desc, std::to_string(data->spouses)) + "  " +
                                        PanelTool::Line(child_desc, std::to_string(data->childs)));
  PanelTool::SetText(*row, "Cost", std::to_string(data->score));
  PanelTool::SetClick(*row, [this, index, data] { OnItemClick(index, data); });
  row->SetActive(true);
}

void HistoryControl::OnItemClick(int, const std::shared_ptr<data::ResultData>& data) {
  if (!ResultControl) {
    engine::Log::Error("history: no result panel to show a life in");
    return;
  }
  ShowParam param;
  // The result goes as a shared pointer, so the panel works on the story's own object and not on a
  // copy.
  param["data"] = data;
  param["death"] = false;
  ResultControl->Open(std::move(param));
}

}  // namespace tess
