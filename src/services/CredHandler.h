#pragma once
// The credits list, reached only through flow steps.

#include "services/NetHandler.h"

namespace tess {

class CredHandler : public NetHandler {};

}  // namespace tess
