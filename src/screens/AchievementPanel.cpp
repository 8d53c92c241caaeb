/*
 * Sorts the configured achievement tiers into reached and pending, then draws both groups into one
 * run of rows. ShowData walks the table once, keeping at most one reached and one pending tier for
 * each kind, and ShowItem fills a single row. The result depends on table order, so the tiers of a
 * kind must be listed from first to last.
 */
#include "screens/AchievementPanel.h"

#include <algorithm>
#include <vector>

#include <tsl/ordered_map.h>

#include "config/AchiveItem.h"
#include "config/ConfManager.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"
#include "life/DataManager.h"
#include "life/VeskData.h"
#include "screens/PanelTool.h"

namespace tess {

ENGINE_COMPONENT(AchievementPanel);

void AchievementPanel::Fields(engine::FieldList<AchievementPanel>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &AchievementPanel::TitleText);
  f.Add("itemParent", &AchievementPanel::itemParent);
}

void AchievementPanel::OnInit() {
  if (TitleText) TitleText->SetText(PanelTool::Text("AchiveDesc"));
}

void AchievementPanel::ShowData() {
  // Child 0 is needed as the model for further rows.
  if (!itemParent || itemParent->childCount() == 0) return;
  const auto& vesk = data::DataManager::Instance().VeskData();
  using Rows = tsl::ordered_map<int, const AchiveItem*>;
  Rows reached;
  Rows pending;
  for (const auto& item : ConfManager::Instance().achiveItem) {
    // Once a tier of a kind has failed, its later tiers are skipped. With tiers A and B met and C
    // and D not, reached ends with B and pending with C.
    if (!item || pending.contains(item->kind)) continue;
    if (vesk.CheckLmt(item->appear_lmt)) {
      // Overwrites the earlier tier of the kind; the ordered map keeps the kind's first position.
      reached[item->kind] = item.get();
    } else {
      pending[item->kind] = item.get();
    }
  }
  std::size_t index = 0;
  for (const auto& [kind, item] : reached) {
    if (auto* row = PanelTool::ModelRow(*itemParent, index++)) ShowItem(*row, *item, true);
  }
  for (const auto& [kind, item] : pending) {
    if (auto* row = PanelTool::ModelRow(*itemParent, index++)) ShowItem(*row, *item, false);
  }
  // A later life may show fewer rows than the one before.
  for (; index < itemParent->childCount(); ++index) itemParent->GetChild(index)->SetActive(false);
}

void AchievementPanel::ShowItem(engine::GameObject& row, const AchiveItem& item, bool reached) const {
  // The table holds language keys or plain texts; a plain text passes through unchanged.
  PanelTool::SetText(row, "nameT", PanelTool::Text(item.name));
  PanelTool::SetText(row, "descT", PanelTool::Text(item.desc));
  if (engine::GameObject* ok = row.FindChild("Ok_img")) ok->SetActive(reached);
  engine::GameObject* progress = row.FindChild("progress");
  auto* fill = progress != nullptr ? progress->GetComponent<engine::ui::Image>() : nullptr;
  if (fill == nullptr) return;
  // The fill amount has an effect only on an image of the filled type.
  fill->SetType(engine::ui::Image::Type::Filled);
  float amount = reached ? 1.0f : 0.0f;
  // A tier without a property or a positive limit shows an empty bar, which also avoids dividing
  // by zero. A property at 30 with a limit of 40 gives 0.75.
  if (!reached && item.key >= 0 && item.lmt > 0) {
    amount = static_cast<float>(data::DataManager::Instance().VeskData().GetProp(item.key)) / static_cast<float>(item.lmt);
  }
  // The property may be negative or already past the limit while the condition as a whole fails.
  fill->SetFillAmount(std::clamp(amount, 0.0f, 1.0f));
}

}  // namespace tess
