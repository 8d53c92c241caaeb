/*
 * Empties the stored callback before calling it, so a repeated report finds nothing.
 */
#include "services/AdsHandler.h"

#include <utility>

namespace tess {

void AdsHandler::DoShowback(AdvertCode code) {
  AdCallback taken = std::move(ad_call_);
  // A moved-from std::function has an unspecified value, hence the explicit reset.
  ad_call_ = nullptr;
  if (taken) taken(code);
}

}  // namespace tess
