#pragma once
// The channel switches and the result-upload and ranking addresses from the maker's server.

#include <string>

#include "services/CtrlHandler.h"

namespace tess {

class QenCtrlHandler : public CtrlHandler {
 public:
  void Init(const Record& args) override;
  void Parse(const std::string& data) override;
};

}  // namespace tess
