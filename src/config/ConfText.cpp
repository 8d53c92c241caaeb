#include "config/ConfText.h"

#include <fstream>
#include <sstream>

namespace tess {
namespace {

std::string& Root() {
  static std::string root;
  return root;
}

}  // namespace

// Stand-in until the engine's resource loader is merged.
std::optional<std::string> ConfText::Load(std::string_view path) {
  const std::string root = Root().empty() ? std::string(TESS_ASSET_DIR) : Root();
  std::ifstream file(root + "/" + std::string(path) + ".json", std::ios::binary);
  if (!file) return std::nullopt;
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

void ConfText::SetRoot(std::string root) { Root() = std::move(root); }

}  // namespace tess
