#include "config/ConfText.h"

#include <fstream>
#include <sstream>

namespace tess {

// Stand-in until the engine's resource loader is merged.
std::optional<std::string> ConfText::Load(std::string_view path) {
  std::ifstream file(std::string(TESS_ASSET_DIR) + "/" + std::string(path) + ".json", std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace tess
