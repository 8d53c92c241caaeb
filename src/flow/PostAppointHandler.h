#pragma once
// The appointment to an offered post.

#include "flow/BasicHandler.h"

namespace tess {

class PostAppointHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

 protected:
  void OnInit() override;
  bool OnHandle() override;
};

}  // namespace tess
