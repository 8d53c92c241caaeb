/*
 * Registers the service; its empty methods are in the header.
 */
#include "services/QenSndHandler.h"

#include "services/HandlerRegistry.h"

namespace tess {

SDK_HANDLER(QenSndHandler);

}  // namespace tess
