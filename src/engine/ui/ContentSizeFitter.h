#pragma once
// Sizes its own object to what its content asks for (a text's preferred width, a list's height).

#include "engine/Component.h"
#include "engine/FieldList.h"

namespace engine::ui {

class ContentSizeFitter : public Component {
 public:
  enum class Fit { Unconstrained, MinSize, PreferredSize };
  Fit horizontalFit = Fit::Unconstrained;
  Fit verticalFit = Fit::Unconstrained;

  void SetLayoutAlongAxis(int axis);
  static void Fields(FieldList<ContentSizeFitter>& f);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine::ui
