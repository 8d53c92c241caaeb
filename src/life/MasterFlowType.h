#pragma once

namespace tess::data {

// Which story of the master a master_flow group tells.
enum class MasterFlowType {
  Start = 1,  // the opening of a new life
};

}  // namespace tess::data
