#pragma once
// What every game panel shares: filling the row templates, the paid action, the random outcome of
// studies and works, the confirm and detail popups, folding groups and tabs.
//
// Row templates and the children code fills:
//   "Prefab/MainItem"  "Icon/Image", "Name", "Desc", "Count", "Point", "Cost"; a button
//   "Prefab/KindItem"  "Text"; a button (a group header)
//   "Prefab/GridItem"  its own ListControl of "Prefab/ImageItem" cells (a group body)
//   "Prefab/ImageItem" "Icon/Image", "Name"; a button
//   "Prefab/ChoseItem" "Label"; a toggle
//   "Prefab/InfoItem"  as "Prefab/MainItem", each value line across the row

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Color.h"
#include "engine/Ref.h"
#include "life/EventKind.h"
#include "life/VeskData.h"

namespace engine {
class Component;
class GameObject;
}
namespace engine::ui {
class Text;
}

namespace tess {

class ListControl;
class PopupControl;

class PanelTool {
 public:
  static constexpr std::string_view kMainItem = "Prefab/MainItem";
  static constexpr std::string_view kKindItem = "Prefab/KindItem";
  static constexpr std::string_view kGridItem = "Prefab/GridItem";
  static constexpr std::string_view kImageItem = "Prefab/ImageItem";
  static constexpr std::string_view kChoseItem = "Prefab/ChoseItem";
  // A "Prefab/MainItem" with the same children, for rows whose value lines are long: 160 high, with
  // "Point" and "Count" on lines of their own across the row.
  static constexpr std::string_view kInfoItem = "Prefab/InfoItem";

  // The display text of a language key.
  static std::string Text(std::string_view key);
  // label + ": " + value, the form of the "Count" and "Point" lines.
  static std::string Line(std::string_view label, std::string_view value);
  // How often id was done by the master's counts (studies, works, probes): 0 when never.
  static int CountOf(const data::PropMap& counts, int id);

  // Row filling. A child that is missing logs a line naming the row; filling a text child shows it.
  static void SetIcon(engine::GameObject& row, std::string_view icon);
  static void SetText(engine::GameObject& row, std::string_view child, std::string_view text);
  static void HideChild(engine::GameObject& row, std::string_view child);
  // The row's only code listener becomes action.
  static void SetClick(engine::GameObject& row, std::function<void()> action);
  // Row index of a list whose rows are the children of parent and whose child 0 is the model of
  // more rows: the child, or a copy of child 0 made the last child; shown at scale 1. nullptr
  // when there is no model.
  static engine::GameObject* ModelRow(engine::GameObject& parent, std::size_t index);
  // "Label" = label; the state is set before the listener is added, so drawing never fires it.
  static void SetToggle(engine::GameObject& row, std::string_view label, bool on, std::function<void(bool)> changed);
  // Icon, name and description of a "Prefab/MainItem" (name and description are language keys).
  static void FillMain(engine::GameObject& row, std::string_view icon, std::string_view name, std::string_view desc);

  // Steps 1 and 2 of a paid action: false, after the refusal toast, when the cost cannot be paid.
  static bool Pay(const data::PropMap& cost);
  // The random outcome of a study, work or family study: the toast text of the gain, or nullopt
  // when the roll raised an event instead (its popup follows from the event queue).
  static std::optional<std::string> RollOutcome(data::EventKind kind, int id, int thing_rate, int gain_key,
                                                const std::vector<int>& gain_value);
  static void Toast(std::string_view text);
  // The "LimitNotSatisfy" toast of a limit tested before a popup.
  static void LimitToast();

  // own, or, when the panel's layout leaves its own out, the popup beside the panel (the hub's, or
  // the stage's shared one), or the stage's shared popup.
  static PopupControl* Popup(const engine::Component& panel, const engine::Ref<PopupControl>& own);

  // The confirm popup of the form_info row key: content formatted with args, first button action,
  // second button closes. False (and a log line) when the row or the popup is missing.
  static bool ShowConfirm(PopupControl* popup, std::string_view key, const std::vector<std::string>& args,
                          std::function<void()> action);
  // A detail popup: title, content, icon and the close button, and one action button when given.
  struct DetailButton {
    std::string label;
    std::string cost;
    std::function<void()> action;
  };
  static bool ShowDetail(PopupControl* popup, std::string_view title, std::string_view content,
                         std::string_view icon, std::optional<DetailButton> button = std::nullopt);

  // A folding group k of list: row 2k a header with text that folds and unfolds row 2k + 1, a grid
  // whose cell list is returned cleared (nullptr when a template is missing). The grid starts
  // unfolded. Call Rebuild(list) after the last group.
  static ListControl* ShowKind(ListControl& list, int k, std::string_view text);
  static std::string KindText(std::string_view name, int count);
  static std::string KindText(std::string_view name, int owned, int total);
  // A cell of a group's grid: icon, name (a language key) and its action.
  static void ShowCell(ListControl& grid, int index, std::string_view icon, std::string_view name,
                       std::function<void()> action);
  static void Rebuild(ListControl& list);

  // Tab index becomes the active page: its page shown, the others hidden, its text in choose.
  static void ChooseTab(const std::vector<engine::Ref<engine::ui::Text>>& tabs,
                        const std::vector<engine::Ref<engine::GameObject>>& pages, std::size_t index,
                        engine::Color choose, engine::Color normal);
};

}  // namespace tess
