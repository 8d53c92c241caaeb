#pragma once
// The collection book of the current story: every memory, named figure and good, grouped by kind.
// What any life of this story has collected shows its picture and name; the rest are blank cells.

#include <functional>
#include <string>
#include <vector>

#include "engine/Color.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"

namespace tess {

class ListControl;
class PopupControl;
struct MemoryItem;
struct FigureItem;
struct GoodsItem;

class AtlasControl : public FormControl {
 public:
  static constexpr std::string_view kUnknownIcon = "unkown";
  static constexpr std::string_view kUnknownName = "????";

  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> MemoryText;
  engine::Ref<engine::ui::Text> FigureText;
  engine::Ref<engine::ui::Text> GoodsText;
  engine::Color ChooseColor;
  engine::Color NormalColor;
  engine::Ref<engine::GameObject> MemoryPanel;
  engine::Ref<engine::GameObject> FigurePanel;
  engine::Ref<engine::GameObject> GoodsPanel;
  engine::Ref<ListControl> MemoryList;
  engine::Ref<ListControl> FigureList;
  engine::Ref<ListControl> GoodsList;
  // Left out of the layout: the stage's shared popup draws in front of every panel.
  engine::Ref<tess::PopupControl> PopupControl;

  void OnMemoryClick() { ShowMemoryData(); }
  void OnFigureClick() { ShowFigureData(); }
  void OnGoodsClick() { ShowGoodsData(); }

  void ShowMemoryData();
  void ShowFigureData();
  void ShowGoodsData();

  static void Fields(engine::FieldList<AtlasControl>& f);

 protected:
  void OnInit() override;
  void OnOpen() override;

 private:
  // One entry of a group: its id, and how a collected one is drawn and opened.
  struct Entry {
    int id = 0;
    std::string icon;
    std::string name;
    std::function<void()> open;
  };

  void ChooseTab(std::size_t index);
  // Header "label(count/total)" at row 2k and the grid of the entries at row 2k + 1.
  template <class Collected>
  void ShowKind(ListControl& list, int k, const std::string& label, const std::vector<Entry>& entries,
                const Collected& collected);
  void OnMemoryItemClick(const MemoryItem& item);
  void OnFigureItemClick(const FigureItem& item);
  void OnGoodsItemClick(const GoodsItem& item);
  void ShowDetail(const std::string& title, const std::string& content, const std::string& icon);
};

}  // namespace tess
