/*
 * Keeps component types in registration order and searches them one by one, by name or by C++
 * type.
 */
#include "engine/ComponentRegistry.h"

#include <algorithm>

#include "engine/Log.h"

namespace engine {

const FieldEntry* ComponentType::FindField(std::string_view field) const {
  const auto it = std::find_if(fields.begin(), fields.end(), [&](const auto& f) { return f.name == field; });
  return it != fields.end() ? &*it : nullptr;
}

ComponentRegistry& ComponentRegistry::Instance() {
  // Built on first use, so registrars that run during static initialization find it ready,
  // whichever .cpp comes first.
  static ComponentRegistry registry;
  return registry;
}

void ComponentRegistry::Register(ComponentType type) {
  if (Find(type.name) != nullptr) {
    Log::Error("component type \"" + type.name + "\" is registered twice; the second is ignored");
    return;
  }
  // Each type has its own heap block, so pointers from Find stay valid when the vector grows;
  // Component caches one.
  types_.push_back(std::make_unique<ComponentType>(std::move(type)));
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
  const auto it = std::find_if(types_.begin(), types_.end(), [&](const auto& t) { return t->name == name; });
  return it != types_.end() ? it->get() : nullptr;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
  // A C++ type registered under two names yields the entry registered first.
  const auto it = std::find_if(types_.begin(), types_.end(), [&](const auto& t) { return t->type == type; });
  return it != types_.end() ? it->get() : nullptr;
}

std::vector<std::string> ComponentRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& t : types_) names.push_back(t->name);
  return names;
}

}  // namespace engine
