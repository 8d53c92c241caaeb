#pragma once
// The cloud save service. No build of the game configures one.

#include <functional>
#include <string>

#include "services/NetHandler.h"

namespace tess {

class CasHandler : public NetHandler {
 public:
  using DataBack = std::function<void(bool ok, const std::string& data)>;

  void Call() override { Back(); }

  virtual void UploadData(const std::string& data, DataBack back) = 0;
  virtual void DwloadData(const std::string& data, DataBack back) = 0;
};

}  // namespace tess
