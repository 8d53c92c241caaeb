/*
 * Registers the mask component by name; it adds no behaviour.
 */
#include "engine/ui/RectMask2D.h"

#include "engine/ComponentRegistry.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(RectMask2D, "RectMask2D");

}  // namespace engine::ui
