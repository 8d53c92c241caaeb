/*
 * Fills and wires the rows, folding groups, tabs and popups that panels draw, and carries out the
 * payment and random gain behind their buttons. It keeps no state of its own: language text, form
 * rows, player data and the stage are looked up globally, and the rest is passed in. Rows are
 * reused between draws, so the fill helpers overwrite what an earlier draw left and show the child
 * again. Missing layout pieces are logged or skipped, so callers must expect a null or false
 * return. Pay and RollOutcome change the player's data without saving it; that is left to the
 * caller.
 */
#include "screens/PanelTool.h"

#include <string>

#include "config/ConfManager.h"
#include "config/FormInfo.h"
#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "flow/StageManager.h"
#include "foundation/CommonTool.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/DescribeTool.h"
#include "ui/BehaviorTool.h"
#include "ui/ListControl.h"
#include "ui/PopupControl.h"
#include "ui/UIManager.h"

namespace tess {

namespace {

// The null of a missing child is still returned after the log line, so callers must test it.
engine::GameObject* Child(engine::GameObject& row, std::string_view path) {
  engine::GameObject* child = row.FindChild(path);
  if (child == nullptr) engine::Log::Error("row " + row.Path() + " has no child \"" + std::string(path) + "\"");
  return child;
}

data::VeskData& Vesk() { return data::DataManager::Instance().VeskData(); }

}  // namespace

std::string PanelTool::Text(std::string_view key) { return LanguageTool::Get(std::string(key)); }

std::string PanelTool::Line(std::string_view label, std::string_view value) {
  return std::string(label) + ": " + std::string(value);
}

int PanelTool::CountOf(const data::PropMap& counts, int id) {
  const auto it = counts.find(id);
  return it == counts.end() ? 0 : it->second;
}

void PanelTool::SetIcon(engine::GameObject& row, std::string_view icon) {
  engine::GameObject* child = Child(row, "Icon/Image");
  if (child == nullptr) return;
  if (auto* image = child->GetComponent<engine::ui::Image>()) {
    image->SetSprite("Sprite/" + std::string(icon));
    // Resets the tint with the sprite, so a colour left from an earlier use of the row does not
    // carry over.
    image->SetColor(engine::Color{});
  }
  child->SetActive(true);
}

void PanelTool::SetText(engine::GameObject& row, std::string_view child, std::string_view text) {
  if (auto* label = BehaviorTool::ChildText(row, child)) {
    label->SetText(std::string(text));
    // Undoes an earlier HideChild when the row is reused.
    label->gameObject().SetActive(true);
  }
}

void PanelTool::HideChild(engine::GameObject& row, std::string_view child) {
  if (engine::GameObject* object = Child(row, child)) object->SetActive(false);
}

// An index at or past the child count adds just one copy, so rows must be asked for in ascending
// order: with 2 children, index 2 makes the third row, and index 5 would make that same third row.
// Child 0 is both row 0 and the model, so a copy starts with whatever child 0 holds at that moment
// and has to be filled anew.
engine::GameObject* PanelTool::ModelRow(engine::GameObject& parent, std::size_t index) {
  if (parent.childCount() == 0) {
    engine::Log::Error("list " + parent.Path() + " has no row to copy");
    return nullptr;
  }
  engine::GameObject* row =
      index < parent.childCount() ? parent.GetChild(index) : engine::GameObject::Instantiate(*parent.GetChild(0), &parent);
  if (row == nullptr) return nullptr;
  row->transform().SetLocalScale({1, 1});
  row->SetActive(true);
  return row;
}

void PanelTool::SetClick(engine::GameObject& row, std::function<void()> action) {
  auto* button = row.GetComponent<engine::ui::Button>();
  if (button == nullptr) {
    engine::Log::Error("row " + row.Path() + " is not a button");
    return;
  }
  BehaviorTool::SetAction(*button, std::move(action));
}

void PanelTool::SetToggle(engine::GameObject& row, std::string_view label, bool on,
                          std::function<void(bool)> changed) {
  SetText(row, "Label", label);
  auto* toggle = row.GetComponent<engine::ui::Toggle>();
  if (toggle == nullptr) {
    engine::Log::Error("row " + row.Path() + " is not a toggle");
    return;
  }
  // A reused row still carries the listener of its last draw, which would otherwise run beside the
  // new one.
  toggle->onValueChanged.RemoveAllListeners();
  toggle->SetIsOnWithoutNotify(on);
  toggle->onValueChanged.AddListener(std::move(changed));
}

void PanelTool::FillMain(engine::GameObject& row, std::string_view icon, std::string_view name,
                         std::string_view desc) {
  SetIcon(row, icon);
  SetText(row, "Name", Text(name));
  SetText(row, "Desc", Text(desc));
}

// Nothing is deducted unless CanCost agrees; otherwise its message becomes the toast. Callers
// apply the effect only after a true return.
bool PanelTool::Pay(const data::PropMap& cost) {
  std::string error;
  if (!Vesk().CanCost(cost, error)) {
    Toast(error);
    return false;
  }
  Vesk().DoCost(cost);
  return true;
}

std::optional<std::string> PanelTool::RollOutcome(data::EventKind kind, int id, int thing_rate, int gain_key,
                                                  const std::vector<int>& gain_value) {
  // RandEvent is reached only when the roll is below thing_rate, and if it returns false the
  // ordinary gain follows. With thing_rate 30, a roll of 12 tries the event and a roll of 30 goes
  // straight to the gain.
  if (CommonTool::Random(0, 100) < thing_rate && Vesk().RandEvent(kind, id)) return std::nullopt;
  // An empty gain_value gives 0 to 0, {5} gives 5 to 5, and {5, 9} gives 5 to 9.
  const int low = gain_value.empty() ? 0 : gain_value[0];
  const int high = gain_value.size() > 1 ? gain_value[1] : low;
  const int amount = CommonTool::Random(low, high);
  // The gain is booked here, so the caller only shows the returned text and must not add the
  // amount again.
  Vesk().DoGain(gain_key, amount);
  return data::DescribeTool::GetGainDesc(gain_key, amount);
}

void PanelTool::Toast(std::string_view text) { UIManager::Toast(std::string(text)); }

void PanelTool::LimitToast() { Toast(Text("LimitNotSatisfy")); }

PopupControl* PanelTool::Popup(const engine::Component& panel, const engine::Ref<PopupControl>& own) {
  if (own) return own.Get();
  if (const engine::GameObject* parent = panel.gameObject().parent()) {
    // Bypasses the Child helper because a panel without a neighbouring popup is normal and needs
    // no error line; the search moves on to the stage.
    if (const engine::GameObject* beside = parent->FindChild("Popup")) {
      if (auto* popup = beside->GetComponent<PopupControl>()) return popup;
    }
  }
  auto* stage = StageManager::Instance();
  return stage != nullptr && stage->PopupControl ? stage->PopupControl.Get() : nullptr;
}

bool PanelTool::ShowConfirm(PopupControl* popup, std::string_view key, const std::vector<std::string>& args,
                            std::function<void()> action) {
  const auto form = ConfManager::Instance().FindForm(key);
  if (!form) return false;
  // Tested before Open, so a missing popup leaves nothing half built.
  if (popup == nullptr) {
    engine::Log::Error("no popup to show \"" + std::string(key) + "\" in");
    return false;
  }
  const FormInfo& row = *form;
  popup->Open();
  popup->SetTitle(row.title)
      .SetContent(PlaceholderText::Fill(Text(row.content), args))
      .AddButton(row.first, std::move(action))
      .AddButton(row.second, [popup] { popup->Close(); })
      .StartShow();
  return true;
}

bool PanelTool::ShowDetail(PopupControl* popup, std::string_view title, std::string_view content,
                           std::string_view icon, std::optional<DetailButton> button) {
  if (popup == nullptr) {
    engine::Log::Error("no popup for the details of " + std::string(title));
    return false;
  }
  popup->Open();
  popup->SetTitle(title).SetContent(content).ShowIcon(icon).ShowClose();
  // The button is held by value, so its action can be moved into the popup. StartShow follows once
  // the contents and buttons are set.
  if (button) popup->AddButton(button->label, button->cost, std::move(button->action));
  popup->StartShow();
  return true;
}

// Group 3 takes rows 6 and 7, so callers count k up without gaps to keep the groups together.
ListControl* PanelTool::ShowKind(ListControl& list, int k, std::string_view text) {
  engine::GameObject* header = list.GetChild(2 * k, kKindItem);
  engine::GameObject* grid = list.GetChild(2 * k + 1, kGridItem);
  if (header == nullptr || grid == nullptr) return nullptr;
  SetText(*header, "Text", text);
  // Flips whatever state the grid is in, so no separate flag is needed. The handler holds a bare
  // pointer, so the grid must live as long as its header can be clicked.
  SetClick(*header, [grid] { grid->SetActive(!grid->activeSelf()); });
  header->SetActive(true);
  grid->SetActive(true);
  auto* cells = grid->GetComponent<ListControl>();
  if (cells == nullptr) {
    engine::Log::Error("group " + grid->Path() + " has no cell list");
    return nullptr;
  }
  // Without this, a group that had 5 cells and now gets 3 would still show two old ones.
  cells->HideChilds();
  return cells;
}

std::string PanelTool::KindText(std::string_view name, int count) {
  return Text(name) + "(" + std::to_string(count) + ")";
}

// With 3 owned of 10 the translated name is followed by "(3/10)".
std::string PanelTool::KindText(std::string_view name, int owned, int total) {
  return Text(name) + "(" + std::to_string(owned) + "/" + std::to_string(total) + ")";
}

void PanelTool::ShowCell(ListControl& grid, int index, std::string_view icon, std::string_view name,
                         std::function<void()> action) {
  engine::GameObject* cell = grid.GetChild(index, kImageItem);
  if (cell == nullptr) return;
  SetIcon(*cell, icon);
  SetText(*cell, "Name", Text(name));
  SetClick(*cell, std::move(action));
  cell->SetActive(true);
}

void PanelTool::Rebuild(ListControl& list) {
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(list.gameObject());
}

// Pages and tabs are walked separately, so their lengths may differ, and empty references are
// skipped. An index past the end hides the pages and gives the tabs the normal colour.
void PanelTool::ChooseTab(const std::vector<engine::Ref<engine::ui::Text>>& tabs,
                          const std::vector<engine::Ref<engine::GameObject>>& pages, std::size_t index,
                          engine::Color choose, engine::Color normal) {
  for (std::size_t i = 0; i < pages.size(); ++i) {
    if (pages[i]) pages[i]->SetActive(i == index);
  }
  for (std::size_t i = 0; i < tabs.size(); ++i) {
    if (tabs[i]) tabs[i]->SetColor(i == index ? choose : normal);
  }
}

}  // namespace tess
