/*
 * Announces the ruler's death and puts the master on the throne without a contest. OnHandle fills
 * a popup with a single button, which leads to Actvty52Oprt; that opens the story panel, and its
 * button makes the master leader, saves and finishes the event.
 */
#include "flow/LeaderDeath2Handler.h"

#include <stdexcept>

#include "config/ConfManager.h"
#include "flow/ActvtyStory.h"
#include "flow/HandlerText.h"
#include "flow/LeaderDeath1Handler.h"
#include "flow/StageHandlers.h"
#include "life/MasterData.h"
#include "life/VeskData.h"
#include "ui/FlowControl.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(LeaderDeath2);

namespace {
constexpr int kSuccession = 52;
}  // namespace

void LeaderDeath2Handler::OnInit() {
  _form_info = ConfManager::Instance().FindForm("LeaderDeath2");
  _oprt_form = ConfManager::Instance().FindForm(ActvtyStory::FormKey(kSuccession));
}

bool LeaderDeath2Handler::OnHandle() {
  if (!_form_info || !_oprt_form) throw std::logic_error("LeaderDeath2 without its popup templates");
  // Shares the title lookup of the throne contest, which throws when the master has no force; no
  // popup is filled in that case.
  const std::string content = HandlerText::Get(_form_info->content, LeaderDeath1Handler::RulerTitle(_main_info->Master()));
  if (!BasicHandler::OnHandle()) return false;
  Popup()->SetContent(content).AddButton(_form_info->first, [this] { Actvty52Oprt(); }).StartShow();
  return true;
}

void LeaderDeath2Handler::Actvty52Oprt() {
  auto* panel = Flow();
  if (panel == nullptr) throw std::logic_error("the stage has no story panel");
  auto& flow = *panel;
  // The branch is fixed at 0, since a succession has no roll to lose.
  ActvtyStory::Open(flow, *_oprt_form, kSuccession, 0);
  flow.AddButton(_oprt_form->first, [this] {
    auto& master = _main_info->Master();
    master.DoLeader(master.GetForce());
    _main_info->Save();
    Finish();
  });
  flow.StartShow();
}

}  // namespace tess
