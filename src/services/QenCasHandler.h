#pragma once
// A placeholder component of the framework's resources: no fields, no behaviour. It is not a
// service handler, so a service that names it stays absent.

#include "engine/Component.h"

namespace tess {

class QenCasHandler : public engine::Component {};

}  // namespace tess
