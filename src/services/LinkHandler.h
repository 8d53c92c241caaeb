#pragma once
// The list of links.

#include "services/NetHandler.h"

namespace tess {

class LinkHandler : public NetHandler {};

}  // namespace tess
