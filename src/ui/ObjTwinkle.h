#pragma once
// A pulse every second for as long as the object lives: down to 0.8 in 0.5 s and back to 1.

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace tess {

class ObjTwinkle : public engine::Component {
 public:
  std::string AnimaKey;  // the tweens' id

  void StartAnima();

  static void Fields(engine::FieldList<ObjTwinkle>& f);

 protected:
  void Start() override { StartAnima(); }

 private:
  // The tweens' completions outlive nothing: they check this first.
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace tess
