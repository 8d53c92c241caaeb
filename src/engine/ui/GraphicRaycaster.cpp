/*
 * Registers GraphicRaycaster by name; the class adds no state or behaviour.
 */
#include "engine/ui/GraphicRaycaster.h"

#include "engine/ComponentRegistry.h"

namespace engine::ui {

ENGINE_COMPONENT_NAMED(GraphicRaycaster, "GraphicRaycaster");

}  // namespace engine::ui
