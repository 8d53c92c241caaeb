#pragma once
// The stable code that names this device to the servers, kept in the settings store.

#include <string>

namespace tess {

class DeviceTool {
 public:
  static constexpr const char* kOverrideKey = "Quenor.UniqueKey";
  static constexpr const char* kIdentKey = "DeviceTool.UniqueIdent";

  // "Quenor.UniqueKey" when stored; else "DeviceTool.UniqueIdent"; else a new random 128-bit
  // code, stored under "DeviceTool.UniqueIdent" and saved at once.
  static std::string UniqueCode();
};

}  // namespace tess
