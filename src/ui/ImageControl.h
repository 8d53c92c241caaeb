#pragma once
// A slide show on an image while enabled: each picture fades in from 0.4 to 0.7 alpha and back
// over 6 seconds, then the next, round and round.

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/Routine.h"
#include "engine/ui/Image.h"

namespace tess {

class ImageControl : public engine::Component {
 public:
  engine::Ref<engine::ui::Image> ShowImage;
  std::vector<std::string> ShowSprites;  // sprite paths

  static void Fields(engine::FieldList<ImageControl>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SlideShow();
  engine::Coroutine _routine{};
};

}  // namespace tess
