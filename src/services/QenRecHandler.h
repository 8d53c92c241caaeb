#pragma once
// The service of the recommended games, without those already installed.

#include <string>

#include "services/RecHandler.h"
#include "services/RecData.h"
#include "services/ListServHandler.h"

namespace tess {

class QenRecHandler : public ListServHandler<RecHandler, RecData> {
 public:
  void Init(const Record& args) override;
  void Parse(const std::string& data) override;

 protected:
  const char* FormName() const override { return "RecForm"; }
};

}  // namespace tess
