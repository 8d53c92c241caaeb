#include "foundation/DeviceTool.h"

#include "engine/Prefs.h"
#include "platform/Device.h"

namespace tess {

std::string DeviceTool::UniqueCode() {
  auto& prefs = engine::Prefs::Instance();
  if (prefs.HasKey(kOverrideKey)) return prefs.GetString(kOverrideKey);
  if (prefs.HasKey(kIdentKey)) return prefs.GetString(kIdentKey);
  // A random code from the secure generator: it names the player without revealing hardware.
  const std::string code = platform::Device::SecureRandomHex(16);
  prefs.SetString(kIdentKey, code);
  prefs.Save();
  return code;
}

}  // namespace tess
