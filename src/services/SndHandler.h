#pragma once
// The placeholder service, reached only through flow steps.

#include "services/ServHandler.h"

namespace tess {

class SndHandler : public ServHandler {};

}  // namespace tess
