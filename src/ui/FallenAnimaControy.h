#pragma once
// A placeholder some layouts carry; it does nothing.

#include "engine/Component.h"

namespace tess {

class FallenAnimaControy : public engine::Component {};

}  // namespace tess
