#pragma once
// The native side of the dialog pair: hands texts to the activity's own dialog.

#include <string>

namespace tess {

class DialogNative {
 public:
  static void ShowRateUsPopUP(const std::string& title, const std::string& message,
                              const std::string& rate, const std::string& remind,
                              const std::string& declined);
  static void ShowDialog(const std::string& message, const std::string& left,
                         const std::string& right);
};

}  // namespace tess
