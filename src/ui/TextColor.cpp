/*
 * Passes a colour to the Text component on the same object; without one, SetColor does nothing.
 */
#include "ui/TextColor.h"

#include "engine/ComponentRegistry.h"
#include "engine/ui/Text.h"

namespace tess {

ENGINE_COMPONENT(TextColor);

void TextColor::SetColor(float r, float g, float b, float a) {
  if (auto* text = GetComponent<engine::ui::Text>()) text->SetColor({r, g, b, a});
}

}  // namespace tess
