#pragma once
// Sets the colour of the image on its object.

#include "engine/Component.h"

namespace tess {

class ImageColor : public engine::Component {
 public:
  void SetColor(float r, float g, float b, float a);
};

}  // namespace tess
