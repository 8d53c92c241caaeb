/*
 * Registers the component with the engine and adds no behaviour.
 */
#include "services/QenCasHandler.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(QenCasHandler);

}  // namespace tess
