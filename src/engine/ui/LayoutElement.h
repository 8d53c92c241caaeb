#pragma once
// Overrides the sizes an object offers to the layout group it is in (values below 0 keep what its
// image or text says), or takes it out of the layout.

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/ui/LayoutSource.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;

  // What a layout reads from an object: the largest answer of its layout sources, then these
  // overrides.
  static LayoutSizes SizesOf(GameObject& object, int axis);
  static bool Ignored(const GameObject& object);
  static void Fields(FieldList<LayoutElement>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
