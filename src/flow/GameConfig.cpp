/*
 * Joins the stored host setting with the debug path.
 */
#include "flow/GameConfig.h"

#include "engine/ComponentRegistry.h"
#include "engine/Prefs.h"

namespace tess {

ENGINE_COMPONENT(GameConfig);

std::string GameConfig::DebugUrl() {
  // Trailing slashes are dropped because kDebugPath starts with one.
  std::string host = engine::Prefs::Instance().GetString(kDebugHostKey);
  while (!host.empty() && host.back() == '/') host.pop_back();
  if (host.empty()) return {};
  return host + kDebugPath;
}

}  // namespace tess
