#pragma once
// The version check and update prompt.

#include "services/NetHandler.h"

namespace tess {

class UpdHandler : public NetHandler {};

}  // namespace tess
