#pragma once
// The notice of an awakened memory (the model has already granted it).

#include "flow/BasicHandler.h"

namespace tess {

class MemoryWakeHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
