#pragma once
// The blocked-word check.

#include <string>

#include "services/NetHandler.h"

namespace tess {

class PbzHandler : public NetHandler {
 public:
  void Call() override { Back(); }

  // True, with the first blocked word found in info, when info holds one; else word = "".
  virtual bool CheckWord(const std::string& info, std::string& word) = 0;
};

}  // namespace tess
