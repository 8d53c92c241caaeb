#pragma once
// Enlarges some rectangles once on screens relatively taller than the reference resolution,
// leaving a fixed height (a banner) out of the comparison.

#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/RectTransform.h"
#include "engine/Vec2.h"

namespace tess {

class UIScaling : public engine::Component {
 public:
  std::vector<engine::Ref<engine::GameObject>> tfms;
  float gdHeight = 0;

  // > 1 when the screen, without gdHeight, is taller than the reference.
  static float Ratio(engine::Vec2 reference, engine::Vec2 screen, float gdHeight);

  static void Fields(engine::FieldList<UIScaling>& f);

 protected:
  void Awake() override;
};

}  // namespace tess
