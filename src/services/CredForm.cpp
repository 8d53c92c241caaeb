/*
 * Registers the credits form with the engine; its behaviour comes from ListForm.
 */
#include "services/CredForm.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(CredForm);

}  // namespace tess
