/*
 * Registers the civil office panel, whose behaviour comes from OfficeControl.
 */
#include "screens/Office1Control.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(Office1Control);

}  // namespace tess
