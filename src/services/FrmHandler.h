#pragma once
// The forum link.

#include "services/NetHandler.h"

namespace tess {

class FrmHandler : public NetHandler {};

}  // namespace tess
