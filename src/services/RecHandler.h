#pragma once
// The list of recommended games.

#include "services/NetHandler.h"

namespace tess {

class RecHandler : public NetHandler {};

}  // namespace tess
