#pragma once
// The store-review service.

#include "services/ServHandler.h"

namespace tess {

class CmtHandler : public ServHandler {};

}  // namespace tess
