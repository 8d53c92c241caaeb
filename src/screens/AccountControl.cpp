/*
 * Fills the account form from the player's guest level and the configured level table. OnInit
 * fetches the fixed texts once, and OnOpen hides the old rows before ShowData fills in the current
 * values. ShowData relies on that hiding, since it switches rows on but never off.
 */
#include "screens/AccountControl.h"

#include <string>

#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "foundation/PlaceholderText.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "screens/PanelTool.h"

namespace tess {

ENGINE_COMPONENT(AccountControl);

void AccountControl::Fields(engine::FieldList<AccountControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &AccountControl::TitleText);
  f.Add("LevelText", &AccountControl::LevelText);
  f.Add("ExpText", &AccountControl::ExpText);
  f.Add("ExpSlider", &AccountControl::ExpSlider);
  f.Add("ListControl", &AccountControl::ListControl);
}

void AccountControl::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("AccountTitle"));
  // Kept as a pattern; ShowData fills it with each level's starting age and age limit.
  level_desc = PanelTool::Text("GuestLevelTip");
}

void AccountControl::OnOpen() {
  if (ListControl) ListControl->HideChilds();
  ShowData();
}

void AccountControl::ShowData() {
  const auto& space = data::DataManager::Instance().SpaceData();
  const auto& levels = ConfManager::Instance().GuestLevels;
  const auto found = levels.find(space.Level());
  // A level without a row leaves the upper part as it was, but the table below is still filled.
  if (found == levels.end()) {
    engine::Log::Error("account: guest level " + std::to_string(space.Level()) + " has no row");
  } else {
    const GuestLevel& level = *found->second;
    if (LevelText) LevelText->SetText(PanelTool::Text(level.name));
    // No experience left to gain marks the highest level, which gets a full bar of 100 out of 100
    // and a fixed text instead of a fraction.
    const bool top = level.up_exp <= 0;
    if (ExpSlider) {
      ExpSlider->minValue = 0;
      ExpSlider->maxValue = top ? 100.0f : static_cast<float>(level.up_exp);
      // The slider redraws only on a change of value, and the range may have changed alone.
      ExpSlider->SetValueWithoutNotify(ExpSlider->minValue);
      ExpSlider->SetValueWithoutNotify(ExpSlider->maxValue);
      ExpSlider->SetValueWithoutNotify(top ? 100.0f : static_cast<float>(space.Exp()));
    }
    if (ExpText) {
      // With 30 experience and 120 needed this reads "30/120".
      ExpText->SetText(top ? PanelTool::Text("AlreadyFull")
                           : std::to_string(space.Exp()) + "/" + std::to_string(level.up_exp));
    }
  }
  if (!ListControl) return;
  int index = 0;
  for (const auto& [id, level] : levels) {
    // Rows are taken by position, so the table follows the order of the configuration map.
    engine::GameObject* row = ListControl->GetChild(index++, kRightItem);
    if (row == nullptr) return;
    PanelTool::SetText(*row, "Name", PanelTool::Text(level->name));
    PanelTool::SetText(*row, "Text", PlaceholderText::Format(level_desc, level->init_age, level->age_lmt));
    row->SetActive(true);
  }
}

}  // namespace tess
