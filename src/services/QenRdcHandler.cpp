/*
 * Registers the component with the engine and adds no behaviour.
 */
#include "services/QenRdcHandler.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(QenRdcHandler);

}  // namespace tess
