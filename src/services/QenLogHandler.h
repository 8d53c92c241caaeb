#pragma once
// The device login: one id per install, kept in the settings store under the "save" argument.

#include <string>

#include "services/LogHandler.h"

namespace tess {

class QenLogHandler : public LogHandler {
 public:
  // The company part of the union id.
  static constexpr const char* kCompanyName = "Quenor";

  void Init(const Record& args) override;
  void Call() override;

 private:
  std::string save_;
};

}  // namespace tess
