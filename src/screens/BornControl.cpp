/*
 * Offers the births of a story and turns a click on one into a paid start of a life. Opening the
 * panel looks up the story's births in the configuration and fills one ready-made child of the
 * list for each, and each button carries the story, the save slot and its birth into the click.
 * The click compares the price with the account coins, takes it, and asks the game controller to
 * change view. If that is refused, the earlier balance is put back.
 */
#include "screens/BornControl.h"

#include <memory>
#include <string>
#include <vector>

#include "config/ConfManager.h"
#include "config/LanguageTool.h"
#include "config/StoryBorn.h"
#include "engine/ComponentRegistry.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "engine/ui/Button.h"
#include "flow/GameControl.h"
#include "life/DataManager.h"
#include "life/SpaceData.h"
#include "ui/BehaviorTool.h"
#include "ui/UIManager.h"

namespace tess {

ENGINE_COMPONENT(BornControl);
ENGINE_ACTION(BornControl, OnEmptyClick);

void BornControl::Fields(engine::FieldList<BornControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &BornControl::TitleText);
  f.Add("NoticeText", &BornControl::NoticeText);
  f.Add("ListPanel", &BornControl::ListPanel);
}

void BornControl::OnInit() {
  if (TitleText) TitleText->SetText(LanguageTool::Get("SelectBorn"));
  if (NoticeText) NoticeText->SetText(LanguageTool::Get("EmptyClose"));
}

void BornControl::OnOpen() {
  // A caller that passes no "story" gets the configured default story.
  const int story = GetParam<int>("story", ConfManager::Instance().GetConstInt("DefaultStartStory"));
  if (!ListPanel) return;
  // Hidden before the lookup, so a story with fewer births, or with none, leaves no buttons from
  // an earlier opening.
  BehaviorTool::HideChilds(*ListPanel);
  const int slot = ConfManager::Instance().GetConstInt("DefaultSaveIndex");
  const auto& groups = ConfManager::Instance().StoryBorns;
  const auto births = groups.find(story);
  if (births == groups.end()) {
    engine::Log::Error("birth choice: story " + std::to_string(story) + " has no births");
    return;
  }
  int index = 0;
  for (const auto& [id, born] : births->second) {
    auto* item = BehaviorTool::ShowChild(*ListPanel, index++);
    if (item == nullptr) {
      engine::Log::Error("birth choice: " + std::to_string(births->second.size()) + " births but only " +
                         std::to_string(ListPanel->childCount()) + " buttons");
      break;
    }
    ShowItem(*item, *born, story, slot);
  }
}

void BornControl::ShowItem(engine::GameObject& item, const StoryBorn& born, int story, int slot) {
  if (auto* name = BehaviorTool::ChildText(item, "Text1")) name->SetText(LanguageTool::Get(born.name));
  if (auto* cost = BehaviorTool::ChildText(item, "Text2")) cost->SetText(std::to_string(born.cost));
  if (auto* button = item.GetComponent<engine::ui::Button>()) {
    // The row is copied: a story reload may replace the table while the panel is open.
    BehaviorTool::SetAction(*button, [born = born, story, slot] { OnItemClick(born, story, slot); });
  }
}

void BornControl::OnItemClick(const StoryBorn& born, int story, int slot) {
  auto& space = data::DataManager::Instance().SpaceData();
  // A balance equal to the price is enough: 50 coins buy a birth costing 50 and leave 0.
  if (space.Coin() < born.cost) {
    UIManager::Toast(LanguageTool::Get("CoinNotEnough"));
    return;
  }
  // Looked up before the coins are touched, so this failure needs no refund.
  auto* game = GameControl::Instance();
  if (game == nullptr) {
    engine::Log::Error("birth choice: no game controller; nothing is charged");
    return;
  }
  // Kept so that a refused start restores the exact balance: with 120 coins and a price of 50, 70
  // is set first and 120 again on failure.
  const int before = space.Coin();
  space.SetCoin(before - born.cost);
  if (!game->ChangeView(GameView::Stage2, std::vector<int>{slot, story, born.id})) {
    // The life did not start, so the birth is not bought.
    engine::Log::Error("birth choice: the life of birth " + std::to_string(born.id) + " did not start; coins returned");
    space.SetCoin(before);
  }
}

}  // namespace tess
