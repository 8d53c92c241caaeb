/*
 * Promotes the master to a randomly picked post of the next career level. The current post's
 * number decides which score pays and which level row applies; if the post has no promotion or the
 * score is short, OnHandle returns false and shows nothing. The pick is made before the popup
 * opens, and the button grants that same post.
 */
#include "flow/PostUpgradeHandler.h"

#include <stdexcept>
#include <string>

#include "config/ConfManager.h"
#include "flow/StageHandlers.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(PostUpgrade);

using C = data::LifeConf;
using data::MasterPropType;

void PostUpgradeHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("PostUpgrade"); }

bool PostUpgradeHandler::OnHandle() {
  if (!_form_info) throw std::logic_error("PostUpgrade without its popup template");
  auto& master = _main_info->Master();
  const int post = master.GetProp(MasterPropType::Post);
  MasterPropType score_prop;
  // The ten-thousands digit of the post is its career: 4 pays with Cscore, 5 with Mscore. Posts
  // outside both ranges cannot be promoted here.
  if (post >= 40000 && post <= 49999) {
    score_prop = MasterPropType::Cscore;
  } else if (post >= 50000 && post <= 59999) {
    score_prop = MasterPropType::Mscore;
  } else {
    return false;
  }
  const int score = master.GetProp(score_prop);
  // The hundreds and thousands digits hold the level: 40312 % 10000 / 100 = 3.
  const auto level = C::Row(C::M().CareerLevels, post % 10000 / 100, "CareerLevels");
  // The life may have changed while the event waited.
  if (level->up_next <= 0 || score < level->up_cost) return false;
  const auto next = C::Row(C::M().CareerLevels, level->up_next, "CareerLevels");
  // Groups are keyed by career and target level: post 40312 with up_next 4 gives 4 * 100 + 4 =
  // 404.
  const auto* group = C::Group(C::M().CareerItem2s, post / 10000 * 100 + level->up_next);
  // A level without its posts is a fault of the data, reported rather than passed over.
  if (group == nullptr) throw std::out_of_range("CareerItem2s has no group " + std::to_string(post / 10000 * 100 + level->up_next));
  const auto picked = C::PickValue(*group, [](const ConfPtr<CareerItem>& item) { return item->weight; });
  if (!picked) return false;

  if (!BasicHandler::OnHandle()) return false;
  auto& popup = *Popup();
  popup.SetContent(C::Format(C::Text(_form_info->content), {master.Name(), C::Text(next->name), C::Text(picked->name)}));
  popup.AddButton(_form_info->first, [this, score_prop, level, picked] {
    auto& m = _main_info->Master();
    // Only the cost is taken, so a surplus carries over: a score of 130 at a cost of 100 leaves
    // 30.
    m.ChgProp(static_cast<int>(score_prop), -level->up_cost);
    m.UpdProp(static_cast<int>(MasterPropType::Post), picked->id);
    _main_info->DoNoteNotify(C::Format(C::Text("PostUpgradeNote"), {C::Text(picked->name)}));
    _main_info->Save();
    Finish();
  });
  popup.StartShow();
  return true;
}

}  // namespace tess
