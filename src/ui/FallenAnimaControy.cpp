/*
 * Registers an empty component under its name with the component registry.
 */
#include "ui/FallenAnimaControy.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(FallenAnimaControy);

}  // namespace tess
