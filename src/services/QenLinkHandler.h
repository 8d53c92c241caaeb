#pragma once
// The service of the list of links.

#include <string>

#include "services/LinkHandler.h"
#include "services/LinkData.h"
#include "services/ListServHandler.h"

namespace tess {

class QenLinkHandler : public ListServHandler<LinkHandler, LinkData> {
 public:
  void Init(const Record& args) override;
  void Parse(const std::string& data) override;

 protected:
  const char* FormName() const override { return "LinkForm"; }
};

}  // namespace tess
