/*
 * Shows the master's memories as cells and lets the player switch whole kinds on and off. The map
 * choses_ holds one setting per owned kind and drives both lists: OnOpen rebuilds it from the
 * owned ids, ShowChooseData draws a switch for each entry, and ShowWatchData asks IsShown about
 * each memory. A single switch updates its entry and redraws the cells only; a double click
 * rewrites the whole map and redraws notice, switches and cells.
 */
#include "screens/MemoryControl.h"

#include "config/ConfManager.h"
#include "config/MemoryItem.h"
#include "config/MemoryKind.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/MasterData.h"
#include "screens/PanelTool.h"

namespace tess {

ENGINE_COMPONENT(MemoryControl);
ENGINE_ACTION(MemoryControl, OnDoubleClick);

namespace {

const data::IntSet& Memorys() { return data::DataManager::Instance().VeskData().Master().memorys; }

// The owned memory's row, or nullptr (and a log line) when the story has none for it.
ConfPtr<MemoryItem> MemoryRow(int id) {
  const auto& rows = ConfManager::Instance().MemoryItem1s;
  const auto row = rows.find(id);
  if (row != rows.end()) return row->second;
  engine::Log::Error("memories: owned memory " + std::to_string(id) + " has no row; left out");
  return nullptr;
}

std::string KindName(int kind) {
  const auto& kinds = ConfManager::Instance().MemoryKinds;
  const auto row = kinds.find(kind);
  // A kind with no row is labelled by its number, so its switch can still be told apart.
  return row != kinds.end() ? PanelTool::Text(row->second->name) : std::to_string(kind);
}

}  // namespace

void MemoryControl::Fields(engine::FieldList<MemoryControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &MemoryControl::TitleText);
  f.Add("NoticeText", &MemoryControl::NoticeText);
  f.Add("WatchList", &MemoryControl::WatchList);
  f.Add("ChoseList", &MemoryControl::ChoseList);
  f.Add("PopupControl", &MemoryControl::PopupControl);
}

void MemoryControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("MemoryTitle"));
  flag_ = true;
  // Cleared here and not in OnOpen, so switch settings carry over from one opening to the next.
  choses_.clear();
  ShowNoticeData();
}

void MemoryControl::OnOpen() {
  flag_ = false;
  tsl::ordered_map<int, bool> choses;
  for (const int id : Memorys()) {
    const auto conf = MemoryRow(id);
    // The first owned memory of a kind adds its entry and later ones are passed over, which also
    // fixes the order of the switches.
    if (!conf || choses.contains(conf->kind)) continue;
    const auto old = choses_.find(conf->kind);
    // An earlier setting is kept and a new kind starts shown: old settings {1: off, 2: on} with
    // owned kinds 3 and 1 give {3: on, 1: off}, and flag_ turns true because of the hidden 1.
    const bool shown = old == choses_.end() || old->second;
    if (!shown) flag_ = true;
    choses.emplace(conf->kind, shown);
  }
  choses_ = std::move(choses);
  ShowNoticeData();
  ShowChooseData();
  ShowWatchData();
}

bool MemoryControl::IsShown(int kind) const {
  const auto it = choses_.find(kind);
  return it == choses_.end() || it->second;
}

void MemoryControl::ShowNoticeData() {
  if (NoticeText) NoticeText->SetText(PanelTool::Text(flag_ ? "MemoryNotice1" : "MemoryNotice2"));
}

void MemoryControl::ShowChooseData() {
  if (!ChoseList) return;
  ChoseList->HideChilds();
  int index = 0;
  for (const auto& [kind, shown] : choses_) ShowKind(index++, kind, shown);
}

void MemoryControl::ShowKind(int index, int kind, bool shown) {
  engine::GameObject* row = ChoseList->GetChild(index, PanelTool::kChoseItem);
  if (row == nullptr) return;
  PanelTool::SetToggle(*row, KindName(kind), shown, [this, kind](bool on) { OnKindChanged(kind, on); });
  row->SetActive(true);
}

void MemoryControl::OnKindChanged(int kind, bool shown) {
  choses_[kind] = shown;
  ShowWatchData();
}

void MemoryControl::ShowWatchData() {
  if (!WatchList) return;
  WatchList->HideChilds();
  int index = 0;
  for (const int id : Memorys()) {
    const auto conf = MemoryRow(id);
    if (conf && IsShown(conf->kind)) ShowItem(index++, conf);
  }
}

void MemoryControl::ShowItem(int index, const ConfPtr<MemoryItem>& conf) {
  PanelTool::ShowCell(*WatchList, index, conf->icon, conf->name, [this, index, conf] { OnItemClick(index, conf); });
}

void MemoryControl::OnItemClick(int, const ConfPtr<MemoryItem>& conf) {
  PanelTool::ShowDetail(PanelTool::Popup(*this, PopupControl), conf->name, data::DescribeTool::GetMemoryDesc(*conf),
                        conf->icon);
}

void MemoryControl::OnDoubleClick() {
  // The kinds all take the value of flag_, which is then flipped: with flag_ true they are shown,
  // and the next double click hides them. The map's iterators expose values as read-only, hence
  // it.value().
  for (auto it = choses_.begin(); it != choses_.end(); ++it) it.value() = flag_;
  flag_ = !flag_;
  ShowNoticeData();
  ShowChooseData();
  ShowWatchData();
}

}  // namespace tess
