/*
 * Passes a dialog's texts on to the current activity. Without an activity ShowDialog does nothing
 * and its caller gets no sign of it.
 */
#include "services/DialogNative.h"

#include "services/AdrContext.h"

namespace tess {

void DialogNative::ShowRateUsPopUP(const std::string&, const std::string&, const std::string&,
                                   const std::string&, const std::string&) {}

void DialogNative::ShowDialog(const std::string& message, const std::string& left,
                              const std::string& right) {
  if (const auto activity = AdrContext::Instance().Activity()) {
    activity->ShowDialog(message, left, right);
  }
}

}  // namespace tess
