/*
 * Keeps at most one dialog controller current and turns the pressed button into a completion call
 * or a visit to the review page. The Show methods create the controller through Replace and store
 * the completion in it; a callback then reads the button index, acts on it and closes the object.
 */
#include "services/DialogController.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Prefs.h"
#include "platform/Browser.h"
#include "platform/HttpClient.h"
#include "services/DialogNative.h"
#include "services/LogTool.h"

#include <charconv>
#include <cstdint>
#include <optional>

namespace tess {

ENGINE_COMPONENT(DialogController);

namespace {

// The native side sends the button index as text; anything else is logged and ignored.
std::optional<std::int16_t> ParseIndex(const std::string& text) {
  std::int16_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole text must be a number that fits 16 bits: "3" gives 3, while "", "3 " and "40000" are
  // refused.
  if (ec != std::errc{} || end != text.data() + text.size()) {
    LogTool::Error("DialogController: not a button index: " + text);
    return std::nullopt;
  }
  return value;
}

}  // namespace

engine::Ref<DialogController>& DialogController::currentDialogController() {
  static engine::Ref<DialogController> current;
  return current;
}

DialogController& DialogController::Replace(const char* objectName) {
  // The old dialog's object goes before the new one is created; its stored completion is not
  // called.
  if (DialogController* old = Current()) engine::GameObject::Destroy(&old->gameObject());
  auto* object = engine::GameObject::Create(objectName);
  auto* controller = object->AddComponent<DialogController>();
  currentDialogController() = controller;
  return *controller;
}

void DialogController::ShowPingLun(const std::string& appId, OnPopupComplete complete) {
  DialogController& controller = Replace("IOSRateUsPopUp");
  controller.appleId = appId;
  controller.onPopupComplete = std::move(complete);
}

void DialogController::ShowDialog(const std::string& message, const std::string& left,
                                  const std::string& right, OnPopupComplete complete) {
  LogTool::Error("~~~~~~~~~~~~BBB");
  DialogController& controller = Replace("IOSDialogPopUp");
  // The completion is in place before the native dialog opens, so an answer finds it.
  controller.onPopupComplete = std::move(complete);
  DialogNative::ShowDialog(message, left, right);
}

void DialogController::OnRatePopUpCallBack(const std::string& index) {
  LogTool::Error("~~~~~~~~~~~~ccc:" + index);
  if (const auto button = ParseIndex(index)) {
    // Buttons 0 and 2 open the review page, and 3 reports 0 to the completion. Other indexes, and
    // text that is no index, only close the dialog.
    if (*button == 0 || *button == 2) {
      const std::string host = engine::Prefs::Instance().GetString(kReviewHostKey,
                                                                   kDefaultReviewHost);
      platform::Browser::Instance().Open("https://" + host + "/cn/app/id" +
                                         platform::UrlEscape(appleId) + "?action=write-review");
    } else if (*button == 3) {
      RaiseComplete(0);
    }
  }
  Close();
}

void DialogController::OnDialogPopUpCallBack(const std::string& index) {
  LogTool::Norm("buttonIndex=" + index);
  LogTool::Error("~~~~~~~~~~~~DDD:" + index);
  if (const auto button = ParseIndex(index); button && *button == 1) RaiseComplete(1);
  Close();
}

void DialogController::RaiseComplete(int p) {
  LogTool::Error("~~~~~~~~~~~~E:" + std::to_string(p));
  if (onPopupComplete) onPopupComplete(p);
}

void DialogController::Close() {
  // The completion may itself show another dialog, and Replace then destroys this object before
  // Close is reached; the check avoids destroying it twice.
  if (!gameObject().IsDestroyed()) engine::GameObject::Destroy(&gameObject());
}

}  // namespace tess
