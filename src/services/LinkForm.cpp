#include "services/LinkForm.h"

#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(LinkForm);

}  // namespace tess
