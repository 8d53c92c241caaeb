#pragma once
// Component types by name, so layouts can name them. Register a type once, in its .cpp:
//
//   ENGINE_COMPONENT(PopupControl);                 // name "PopupControl"
//   ENGINE_COMPONENT_NAMED(ui::Text, "Text");       // another name
//
// A type with `static void Fields(engine::FieldList<T>&)` gets those layout fields. The
// libraries are linked whole, so these static registrations always run.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/FieldList.h"

namespace engine {

struct ComponentType {
  std::string name;
  std::type_index type;
  std::function<std::shared_ptr<Component>()> create;
  std::vector<FieldEntry> fields;

  const FieldEntry* FindField(std::string_view field) const;
};

class ComponentRegistry {
 public:
  static ComponentRegistry& Instance();

  // Logs and ignores a second type under a name that is taken.
  void Register(ComponentType type);
  const ComponentType* Find(std::string_view name) const;
  const ComponentType* Find(std::type_index type) const;
  std::vector<std::string> Names() const;

 private:
  std::vector<std::unique_ptr<ComponentType>> types_;
};

template <class T>
class ComponentRegistrar {
 public:
  explicit ComponentRegistrar(std::string name) {
    std::vector<FieldEntry> fields;
    if constexpr (requires(FieldList<T>& f) { T::Fields(f); }) {
      FieldList<T> list;
      T::Fields(list);
      fields = list.TakeEntries();
    }
    ComponentRegistry::Instance().Register(ComponentType{
        std::move(name), std::type_index(typeid(T)), [] { return std::make_shared<T>(); },
        std::move(fields)});
  }
};

}  // namespace engine

#define ENGINE_DETAIL_CONCAT2(a, b) a##b
#define ENGINE_DETAIL_CONCAT(a, b) ENGINE_DETAIL_CONCAT2(a, b)
#define ENGINE_COMPONENT_NAMED(Type, Name)                                                    \
  static const ::engine::ComponentRegistrar<Type> ENGINE_DETAIL_CONCAT(engine_component_, \
                                                                       __LINE__) {            \
    Name                                                                                      \
  }
#define ENGINE_COMPONENT(Type) ENGINE_COMPONENT_NAMED(Type, #Type)
