#pragma once
// The base of the stage's handlers. OnHandle opens the stage's popup with the template's sound,
// title and raw content; a subclass calls it after its declining checks, then composes its
// content, adds its buttons and shows. Finish closes the popup (whose close action ends the
// event) and the story panel.

#include <memory>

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

class BasicHandler : public EventHandler<data::VeskData> {
 public:
  explicit BasicHandler(StageManager& stage);

  void Finish() override;

 protected:
  bool OnHandle() override;
  void OnFinish() override {}
  // The popup's close action: the event ends and its record goes back to the pool.
  void OnClose() { FinishEvent(); }

  // The stage's panels, found under the stage's object when first needed.
  PopupControl& Popup();
  FlowControl* Flow();

  // The template of the form table under key; throws when the table has no such row.
  static ConfPtr<FormInfo> Form(const char* key);

  ConfPtr<FormInfo> _form_info;
  PopupControl* _popup_ctrl = nullptr;
  FlowControl* _flow_ctrl = nullptr;
  StageManager* _stage_mgr;
};

}  // namespace tess
