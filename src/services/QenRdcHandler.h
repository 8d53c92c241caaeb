#pragma once
// A placeholder component with empty start and frame hooks; not a service handler.

#include "engine/Component.h"

namespace tess {

class QenRdcHandler : public engine::Component {
 protected:
  void Start() override {}
  void Update() override {}
};

}  // namespace tess
