#pragma once
// Methods without arguments that layouts may bind to widgets by name ("OnNextClick"). A type
// registers them once in its .cpp:
//
//   ENGINE_ACTION(VeskControl, OnNextClick);
//
// A binding in a layout is either {"target": "../..", "method": "OnNextClick"} or just the method
// name, which is looked up on the widget's own object and then on its ancestors.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/LayoutValue.h"
#include "engine/Ref.h"

namespace engine {
class BindContext;
class CloneMap;
class Component;
class GameObject;
}  // namespace engine

namespace engine::ui {

// One method bound in a layout: the component that has it and its name.
struct ActionBinding {
  Ref<Component> target;
  std::string method;
  // Calls it; a target that is gone is skipped.
  void Call() const;
};

class Actions {
 public:
  // binder returns the call for a component of the right type, or an empty function.
  using Binder = std::function<std::function<void()>(Component&)>;
  static void Register(std::string method, Binder binder);

  static bool Has(Component& component, std::string_view method);
  static std::function<void()> Bind(Component& component, std::string_view method);
  // The first component of target that has method, or nullptr.
  static Component* FindOn(GameObject& target, std::string_view method);

  // Reads a binding or an array of bindings; false (and ctx.Fail) when one names nothing.
  static bool Read(const LayoutValue& value, BindContext& ctx, std::vector<ActionBinding>& out);
  static std::vector<ActionBinding> Clone(const std::vector<ActionBinding>& src, const CloneMap& map);
};

template <class T>
class ActionRegistrar {
 public:
  ActionRegistrar(std::string method, void (T::*fn)()) {
    Actions::Register(std::move(method), [fn](Component& c) -> std::function<void()> {
      auto* typed = dynamic_cast<T*>(&c);
      if (typed == nullptr) return {};
      return [typed, fn] { (typed->*fn)(); };
    });
  }
};

}  // namespace engine::ui

#define ENGINE_ACTION_CONCAT2(a, b) a##b
#define ENGINE_ACTION_CONCAT(a, b) ENGINE_ACTION_CONCAT2(a, b)
#define ENGINE_ACTION(Type, Method)                                                            \
  static const ::engine::ui::ActionRegistrar<Type> ENGINE_ACTION_CONCAT(engine_action_,        \
                                                                        __LINE__) {            \
    #Method, &Type::Method                                                                     \
  }
