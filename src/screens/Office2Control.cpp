/*
 * Registers the military office panel, whose behaviour comes from OfficeControl.
 */
#include "screens/Office2Control.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(Office2Control);

}  // namespace tess
