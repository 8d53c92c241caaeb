#include "engine/BindContext.h"

#include "engine/GameObject.h"

namespace engine {

GameObject* BindContext::Resolve(std::string_view path) const {
  if (!path.empty() && path.front() == '/') return root_.FindChild(path.substr(1));
  return self_.FindChild(path);
}

}  // namespace engine
