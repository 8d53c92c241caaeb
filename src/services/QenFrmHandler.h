#pragma once
// The forum link: Call opens the "url" argument in the system browser.

#include "services/FrmHandler.h"

namespace tess {

class QenFrmHandler : public FrmHandler {
 public:
  void Init(const Record& args) override;
  void Call() override;
};

}  // namespace tess
