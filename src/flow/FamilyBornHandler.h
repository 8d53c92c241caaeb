#pragma once
// "FamilyBorn": the news of a child born in the family. The model has added the child already;
// the one button only closes the news.

#include "flow/BasicHandler.h"

namespace tess {

class FamilyBornHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
