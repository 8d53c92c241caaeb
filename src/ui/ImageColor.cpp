/*
 * Looks up the Image on each call, so without one the call does nothing.
 */
#include "ui/ImageColor.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Image.h"

namespace tess {

ENGINE_COMPONENT(ImageColor);

void ImageColor::SetColor(float r, float g, float b, float a) {
  if (auto* image = GetComponent<engine::ui::Image>()) image->SetColor({r, g, b, a});
}

}  // namespace tess
