/*
 * Presents an offered post in a popup and gives it to the master when the button is clicked. The
 * post arrives as a table row in the event's "conf" argument; until the click the master's Post
 * property stays as it was.
 */
#include "flow/PostAppointHandler.h"

#include <any>
#include <stdexcept>

#include "config/ConfManager.h"
#include "flow/StageHandlers.h"
#include "life/LifeConf.h"
#include "life/MasterData.h"
#include "life/MasterPropType.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"

namespace tess {

STAGE_HANDLER(PostAppoint);

using C = data::LifeConf;

void PostAppointHandler::OnInit() { _form_info = ConfManager::Instance().FindForm("PostAppoint"); }

bool PostAppointHandler::OnHandle() {
  if (!_form_info) throw std::logic_error("PostAppoint without its popup template");
  const auto found = _event_info->args.find("conf");
  if (found == _event_info->args.end()) throw std::invalid_argument("PostAppoint without its post");
  // The argument must hold exactly this pointer type; a plain id would throw std::bad_any_cast.
  const auto post = std::any_cast<ConfPtr<CareerItem>>(found->second);
  if (!post) throw std::invalid_argument("PostAppoint with an empty post");
  // The last two digits select the career level: a post level of 403 looks up row 3.
  const auto level = C::Row(C::M().CareerLevels, post->level % 100, "CareerLevels");

  if (!BasicHandler::OnHandle()) return false;
  auto& popup = *Popup();
  popup.SetContent(C::Format(C::Text(_form_info->content), {_main_info->Master().Name(), C::Text(level->name), C::Text(post->name)}));
  // The post is captured by value, so the click does not depend on the event's arguments.
  popup.AddButton(_form_info->first, [this, post] {
    _main_info->Master().UpdProp(static_cast<int>(data::MasterPropType::Post), post->id);
    _main_info->DoNoteNotify(C::Format(C::Text("PostAppointNote"), {C::Text(post->name)}));
    _main_info->Save();
    Finish();
  });
  popup.StartShow();
  return true;
}

}  // namespace tess
