#pragma once
// The base of the stage's handlers. OnHandle opens the stage's popup with the handler's
// template (sound, title, raw content); a subclass checks first, calls it, then sets its own
// content and buttons and shows the popup. Finish closes the popup and the story panel; closing
// the popup ends the event, so a button only has to call Finish.

#include "config/ConfIndex.h"
#include "config/FormInfo.h"
#include "flow/EventHandler.h"

namespace tess {

namespace data {
class VeskData;
}
class StageManager;
class PopupControl;
class FlowControl;
class ResultControl;

class BasicHandler : public EventHandler<data::VeskData> {
 public:
  explicit BasicHandler(StageManager& stage);

  void Finish() override;

 protected:
  bool OnHandle() override;
  void OnFinish() override {}
  // The popup's close action.
  void OnClose() { FinishEvent(); }

  // The stage's panels, found under the stage's object; a missing one throws (a broken layout),
  // which the queue reports like any other failure of a handler.
  PopupControl& Popup();
  FlowControl& Flow();
  ResultControl& Result();

  data::VeskData& Vesk() const { return *_main_info; }
  // The template OnInit fetched; throws when none was.
  const FormInfo& Form() const;

  ConfPtr<FormInfo> _form_info;
  PopupControl* _popup_ctrl = nullptr;
  FlowControl* _flow_ctrl = nullptr;
  ResultControl* _result_ctrl = nullptr;
  StageManager* _stage_mgr;
};

}  // namespace tess
