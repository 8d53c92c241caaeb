#pragma once
// Sets the colour of the text on its object.

#include "engine/Component.h"

namespace tess {

class TextColor : public engine::Component {
 public:
  void SetColor(float r, float g, float b, float a);
};

}  // namespace tess
