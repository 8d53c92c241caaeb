#pragma once
// The base of the stage's handlers of the model's events. OnHandle opens the stage's popup with
// the handler's template (sound, title, content); subclasses call it first, then add their
// buttons and StartShow. Closing the popup finishes the event, so the queue goes on.

#include <memory>

#include "config/FormInfo.h"
#include "flow/EventHandler.h"

namespace tess {

namespace data {
class VeskData;
}
class FlowControl;
class PopupControl;
class StageManager;

class BasicHandler : public EventHandler<data::VeskData> {
 public:
  explicit BasicHandler(StageManager& stage);

  // Closes the popup, then the story panel, whichever is shown; closing the popup finishes the
  // event through its close action.
  void Finish() override;

 protected:
  // False, with an error line, when the stage has no popup to show.
  bool OnHandle() override;
  void OnFinish() override {}
  // Closes the popup and the story panel: the queue only hands out an event while neither is
  // shown, so whatever of them is open was opened for the event that failed.
  void OnFailed() override;
  // The popup's close action.
  void OnClose() { FinishEvent(); }

  PopupControl* Popup() const;
  FlowControl* Flow() const;

  std::shared_ptr<const FormInfo> _form_info;
  StageManager* _stage_mgr;
};

}  // namespace tess
