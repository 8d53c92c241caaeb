#pragma once
// The game side of the native rate-us and two-button dialogs. The native side finds the dialog's
// object by name ("IOSRateUsPopUp", "IOSDialogPopUp") and calls its callbacks with the pressed
// button's index as text.

#include "engine/Component.h"
#include "engine/Ref.h"

#include <functional>
#include <string>

namespace tess {

class DialogController : public engine::Component {
 public:
  using OnPopupComplete = std::function<void(int)>;

  // The store's host for the review page; a setting, read when the page is opened.
  static constexpr const char* kReviewHostKey = "DialogController.ReviewHost";
  static constexpr const char* kDefaultReviewHost = "apps.apple.com";

  static void ShowPingLun(const std::string& appId, OnPopupComplete complete);
  static void ShowDialog(const std::string& message, const std::string& left,
                         const std::string& right, OnPopupComplete complete);
  // The controller of the dialog being shown, or null.
  static DialogController* Current() { return currentDialogController().Get(); }

  void OnRatePopUpCallBack(const std::string& index);
  void OnDialogPopUpCallBack(const std::string& index);

  std::string appleId;
  OnPopupComplete onPopupComplete;

 private:
  static engine::Ref<DialogController>& currentDialogController();
  static DialogController& Replace(const char* objectName);
  void RaiseComplete(int p);
  void Close();
};

}  // namespace tess
