#pragma once
// Pulses its object's uniform scale between two sizes at a constant speed.

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class ScaleAnimate : public engine::Component {
 public:
  bool OpenState = true;
  float MinimumSize = 0.8f;
  float MaximumSize = 1.2f;
  float AnimateSpeed = 0.2f;  // scale units per second

  bool Growing() const { return _direct_flag; }

  static void Fields(engine::FieldList<ScaleAnimate>& f);

 protected:
  void Update() override;

 private:
  bool _direct_flag = true;
};

}  // namespace tess
