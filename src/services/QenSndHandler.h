#pragma once
// An empty placeholder service: it never completes, so a flow that names it stops there.

#include "services/SndHandler.h"

namespace tess {

class QenSndHandler : public SndHandler {
 public:
  void Init(const Record& /*args*/) override {}
  void Call() override {}
};

}  // namespace tess
