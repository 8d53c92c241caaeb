#include "ui/FormControl.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "ui/FormManager.h"

namespace tess {

ENGINE_COMPONENT(FormControl);
ENGINE_ACTION(FormControl, OnCloseClick);

void FormControl::Open(std::optional<ShowParam> show_param, CloseEvent close_event) {
  _show_param = std::move(show_param);
  _close_event = std::move(close_event);
  Show();
  OnOpen();
  FormManager::Instance().FormOpen(this);
}

void FormControl::Close() {
  Hide();
  OnClose();
  // The action is taken and the panel leaves the open set before it runs, so an action that
  // opens this panel again keeps its own close action and its place in the set.
  CloseEvent close_event = std::move(_close_event);
  _close_event = nullptr;
  FormManager::Instance().FormClose(this);
  if (close_event) close_event();
}

void FormControl::Show() {
  if (!gameObject().activeSelf()) gameObject().SetActive(true);
  OnShow();
}

void FormControl::Hide() {
  if (gameObject().activeSelf()) gameObject().SetActive(false);
  OnHide();
}

bool FormControl::IsShow() const { return gameObject().activeSelf(); }

void FormControl::Awake() { OnInit(); }

void FormControl::OnDestroy() { FormManager::Instance().Forget(this); }

void FormControl::LogMissingParam(const std::string& key) const {
  engine::Log::Warning("panel " + gameObject().Path() + " opened without a usable parameter \"" + key + "\"");
}

}  // namespace tess
