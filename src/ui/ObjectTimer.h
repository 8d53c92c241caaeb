#pragma once
// Hides its own object once it has been shown for more than ShowTime seconds.

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class ObjectTimer : public engine::Component {
 public:
  float ShowTime = 2;

  static void Fields(engine::FieldList<ObjectTimer>& f);

 protected:
  void Start() override { _now_time = 0; }
  void Update() override;

 private:
  float _now_time = 0;
};

}  // namespace tess
