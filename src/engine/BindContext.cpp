/*
 * Finds an object by path, starting at the component's own object or at the top of its file, and
 * leaves the descent to FindChild.
 */
#include "engine/BindContext.h"

#include "engine/GameObject.h"

namespace engine {

GameObject* BindContext::Resolve(std::string_view path) const {
  if (path.empty() || path.front() != '/') return self_.FindChild(path);
  path.remove_prefix(1);
  if (!byRootName_) return roots_.empty() ? nullptr : roots_.front()->FindChild(path);
  const auto slash = path.find('/');
  const std::string_view first = path.substr(0, slash);
  const std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  // For "/Canvas/LoadingText", first is "Canvas" and rest "LoadingText"; among roots of equal name
  // the earliest is taken.
  for (GameObject* root : roots_) {
    if (root->name() == first) return root->FindChild(rest);
  }
  return nullptr;
}

}  // namespace engine
