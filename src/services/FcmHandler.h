#pragma once
// The anti-addiction check of the distribution platform.

#include <string>

#include "services/ServHandler.h"

namespace tess {

class FcmHandler : public ServHandler {
 public:
  bool Complianced() const { return complianced_; }
  const std::string& UserId() const { return user_id_; }

 protected:
  bool complianced_ = false;
  std::string user_id_;
};

}  // namespace tess
