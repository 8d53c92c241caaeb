/*
 * Binds the shared list service to credits rows and their form, leaving only the request address
 * and the parsing to be supplied.
 */
#pragma once
// The service of the credits list.

#include <string>

#include "services/CredHandler.h"
#include "services/CredData.h"
#include "services/ListServHandler.h"

namespace tess {

class QenCredHandler : public ListServHandler<CredHandler, CredData> {
 public:
  void Init(const Record& args) override;
  void Parse(const std::string& data) override;

 protected:
  const char* FormName() const override { return "CredForm"; }
};

}  // namespace tess
