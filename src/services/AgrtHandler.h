#pragma once
// The user agreement service, with the addresses of the privacy policy and the terms.

#include <string>

#include "services/ServHandler.h"

namespace tess {

class AgrtHandler : public ServHandler {
 public:
  const std::string& PrivUrl() const { return priv_url_; }
  const std::string& ServUrl() const { return serv_url_; }

 protected:
  std::string priv_url_;
  std::string serv_url_;
};

}  // namespace tess
