#pragma once
// The player's address, city, region and country as the maker's server sees them.

#include <string>

#include "services/PosHandler.h"

namespace tess {

class QenPosHandler : public PosHandler {
 public:
  void Init(const Record& args) override;
  void Parse(const std::string& data) override;
};

}  // namespace tess
