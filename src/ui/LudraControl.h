#pragma once
// Sets the frame rate the loop aims at and keeps the screen awake while the game runs.

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class LudraControl : public engine::Component {
 public:
  int FrameRate = 30;

  static void Fields(engine::FieldList<LudraControl>& f);

 protected:
  void Awake() override;
};

}  // namespace tess
