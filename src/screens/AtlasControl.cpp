/*
 * Fills three tabs, memories, figures and goods, from the configuration tables and checks each
 * entry against the ids the story has collected. The three tabs take the same path: switch the
 * tab, hide the old rows, turn every group into entries, let ShowKind count and draw them, then
 * rebuild the layout. A collected cell carries a closure that leads to its description in the
 * popup. Nothing is cached here, so every switch reads the collection again.
 */
#include "screens/AtlasControl.h"

#include "config/ConfManager.h"
#include "config/FigureItem.h"
#include "config/GoodsItem.h"
#include "config/GoodsKind.h"
#include "config/MemoryItem.h"
#include "config/MemoryKind.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "life/FigureTool.h"
#include "life/StoryData.h"
#include "screens/PanelTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"

namespace tess {

ENGINE_COMPONENT(AtlasControl);
ENGINE_ACTION(AtlasControl, OnMemoryClick);
ENGINE_ACTION(AtlasControl, OnFigureClick);
ENGINE_ACTION(AtlasControl, OnGoodsClick);

namespace {

const data::StoryData& Story() { return data::DataManager::Instance().StoryData(); }

}  // namespace

void AtlasControl::Fields(engine::FieldList<AtlasControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &AtlasControl::TitleText);
  f.Add("MemoryText", &AtlasControl::MemoryText);
  f.Add("FigureText", &AtlasControl::FigureText);
  f.Add("GoodsText", &AtlasControl::GoodsText);
  f.Add("ChooseColor", &AtlasControl::ChooseColor);
  f.Add("NormalColor", &AtlasControl::NormalColor);
  f.Add("MemoryPanel", &AtlasControl::MemoryPanel);
  f.Add("FigurePanel", &AtlasControl::FigurePanel);
  f.Add("GoodsPanel", &AtlasControl::GoodsPanel);
  f.Add("MemoryList", &AtlasControl::MemoryList);
  f.Add("FigureList", &AtlasControl::FigureList);
  f.Add("GoodsList", &AtlasControl::GoodsList);
  f.Add("PopupControl", &AtlasControl::PopupControl);
}

void AtlasControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("AtlasTitle"));
  if (MemoryText) MemoryText->SetText(PanelTool::Text("MemoryDesc"));
  if (FigureText) FigureText->SetText(PanelTool::Text("FigureDesc"));
  if (GoodsText) GoodsText->SetText(PanelTool::Text("GoodsDesc"));
}

// Each opening starts on the memories tab, whichever tab was shown last.
void AtlasControl::OnOpen() { ShowMemoryData(); }

// Both lists must keep the same order, since the callers pass the position as a plain number: 0
// memories, 1 figures, 2 goods.
void AtlasControl::ChooseTab(std::size_t index) {
  PanelTool::ChooseTab({MemoryText, FigureText, GoodsText}, {MemoryPanel, FigurePanel, GoodsPanel}, index,
                       ChooseColor, NormalColor);
}

void AtlasControl::ShowMemoryData() {
  ChooseTab(0);
  // The tab has already been switched here, so a missing list leaves its panel chosen but
  // unfilled.
  if (!MemoryList) return;
  MemoryList->HideChilds();
  const auto& conf = ConfManager::Instance();
  int k = 0;
  for (const auto& [kind, row] : conf.MemoryKinds) {
    const auto group = conf.MemoryItem2s.find(kind);
    // Kinds without a row or a group are skipped before k advances, so the drawn kinds stay
    // numbered without gaps.
    if (!row || group == conf.MemoryItem2s.end()) continue;
    std::vector<Entry> entries;
    for (const auto& item : group->second) {
      if (!item) continue;
      // The closure holds its own copy of the item handle, because the click comes long after this
      // loop and its entries are gone.
      entries.push_back({item->id, item->icon, item->name, [this, item] { OnMemoryItemClick(*item); }});
    }
    ShowKind(*MemoryList, k++, row->name, entries, Story().Memorys());
  }
  PanelTool::Rebuild(*MemoryList);
}

void AtlasControl::ShowFigureData() {
  ChooseTab(1);
  if (!FigureList) return;
  FigureList->HideChilds();
  int k = 0;
  // Figures have no table of kinds: the groups are keyed by sex, and any key other than 0 gets the
  // male label.
  for (const auto& [sex, group] : ConfManager::Instance().FigureItem2s) {
    std::vector<Entry> entries;
    for (const auto& item : group) {
      if (!item) continue;
      // Figures have no name key of their own: their name is made of their family and given names.
      const std::string name = data::FigureTool::Name(*item);
      entries.push_back({item->id, item->head, name, [this, item] { OnFigureItemClick(*item); }});
    }
    ShowKind(*FigureList, k++, sex != 0 ? "MaleDesc" : "FemaleDesc", entries, Story().Figures());
  }
  PanelTool::Rebuild(*FigureList);
}

void AtlasControl::ShowGoodsData() {
  ChooseTab(2);
  if (!GoodsList) return;
  GoodsList->HideChilds();
  const auto& conf = ConfManager::Instance();
  int k = 0;
  for (const auto& [kind, row] : conf.GoodsKinds) {
    const auto group = conf.GoodsItem2s.find(kind);
    if (!row || group == conf.GoodsItem2s.end()) continue;
    std::vector<Entry> entries;
    for (const auto& item : group->second) {
      if (!item) continue;
      entries.push_back({item->id, item->icon, item->name, [this, item] { OnGoodsItemClick(*item); }});
    }
    ShowKind(*GoodsList, k++, row->name, entries, Story().Goodss());
  }
  PanelTool::Rebuild(*GoodsList);
}

// A template because the collections may differ in type; all it asks of them is contains(id).
template <class Collected>
void AtlasControl::ShowKind(ListControl& list, int k, const std::string& label, const std::vector<Entry>& entries,
                            const Collected& collected) {
  int count = 0;
  // Counted in a pass of its own because the header with the totals is drawn before the cells:
  // with 2 of 5 entries collected it reads "label(2/5)".
  for (const Entry& entry : entries) count += collected.contains(entry.id) ? 1 : 0;
  ListControl* cells = PanelTool::ShowKind(list, k, PanelTool::KindText(label, count, static_cast<int>(entries.size())));
  if (cells == nullptr) return;
  int j = 0;
  for (const Entry& entry : entries) {
    if (collected.contains(entry.id)) {
      PanelTool::ShowCell(*cells, j++, entry.icon, entry.name, entry.open);
    } else {
      // An entry not yet collected still takes up a cell, so the grid keeps the order of the
      // configuration. Its empty callback leaves it without details to open.
      PanelTool::ShowCell(*cells, j++, kUnknownIcon, kUnknownName, {});
    }
  }
}

void AtlasControl::OnMemoryItemClick(const MemoryItem& item) {
  ShowDetail(item.name, data::DescribeTool::GetMemoryDesc(item), item.icon);
}

void AtlasControl::OnFigureItemClick(const FigureItem& item) {
  ShowDetail(data::FigureTool::Name(item), data::DescribeTool::GetFigureDesc(item), item.head);
}

void AtlasControl::OnGoodsItemClick(const GoodsItem& item) {
  ShowDetail(item.name, data::DescribeTool::GetGoodsDesc(item), item.icon);
}

void AtlasControl::ShowDetail(const std::string& title, const std::string& content, const std::string& icon) {
  PanelTool::ShowDetail(PanelTool::Popup(*this, PopupControl), title, content, icon);
}

}  // namespace tess
