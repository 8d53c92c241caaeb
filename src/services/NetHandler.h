#pragma once
// The base of the services backed by the maker's server: one GET per request, stepped by the
// engine, then Parse of a 200 body, then Back() whatever happened. Nothing is retried.

#include <chrono>
#include <string>

#include "services/ServHandler.h"

namespace tess {

class NetHandler : public ServHandler {
 public:
  static constexpr std::chrono::seconds kTimeout{60};

  const std::string& url() const { return url_; }

  virtual void Parse(const std::string& data);

 protected:
  // Starts the request of uri on this component; completes through Back().
  void Get(const std::string& uri);

  std::string url_;
};

}  // namespace tess
