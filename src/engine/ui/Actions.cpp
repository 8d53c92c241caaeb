/*
 * Keeps one table from method names to binders and uses it to turn layout values into bindings
 * that run later. Read checks up front that some component accepts each name. A binding stores the
 * component and the name, not a function, so Call looks the name up again each time.
 */
#include "engine/ui/Actions.h"

#include <map>

#include "engine/BindContext.h"
#include "engine/Component.h"
#include "engine/GameObject.h"

namespace engine::ui {

namespace {
std::map<std::string, std::vector<Actions::Binder>, std::less<>>& Table() {
  // Built on first use, so static registrars in other source files can run before this file's own
  // statics. std::less<> lets a string_view be looked up without making a string.
  static std::map<std::string, std::vector<Actions::Binder>, std::less<>> table;
  return table;
}

bool ReadOne(const LayoutValue& value, BindContext& ctx, ActionBinding& out) {
  GameObject* start = &ctx.self();
  bool walk_up = true;
  if (value.IsString()) {
    out.method = value.AsString();
  } else if (value.IsObject() && value["method"].IsString()) {
    out.method = value["method"].AsString();
    // A named target is searched alone; without one the search climbs from the widget's object
    // through its parents to the first match.
    if (value["target"].IsString()) {
      start = ctx.Resolve(value["target"].AsString());
      walk_up = false;
      if (start == nullptr) {
        ctx.Fail("action target \"" + value["target"].AsString() + "\" resolves to nothing");
        return false;
      }
    }
  } else {
    ctx.Fail("an action is a method name or {\"target\", \"method\"}");
    return false;
  }
  for (GameObject* o = start; o != nullptr; o = walk_up ? o->parent() : nullptr) {
    if (Component* c = Actions::FindOn(*o, out.method)) {
      out.target = Ref<Component>(c);
      return true;
    }
  }
  ctx.Fail("no component there has the action \"" + out.method + "\"");
  return false;
}
}  // namespace

void ActionBinding::Call() const {
  if (Component* c = target.Get()) {
    if (auto call = Actions::Bind(*c, method)) call();
  }
}

void Actions::Register(std::string method, Binder binder) {
  Table()[std::move(method)].push_back(std::move(binder));
}

std::function<void()> Actions::Bind(Component& component, std::string_view method) {
  const auto it = Table().find(method);
  if (it == Table().end()) return {};
  for (const Binder& bind : it->second) {
    // Types may share a name, so binders are tried in order of registration. The returned call can
    // hold a plain pointer to the component and must not outlive it.
    if (auto call = bind(component)) return call;
  }
  return {};
}

bool Actions::Has(Component& component, std::string_view method) {
  return static_cast<bool>(Bind(component, method));
}

Component* Actions::FindOn(GameObject& target, std::string_view method) {
  for (Component* c : target.Components()) {
    if (Has(*c, method)) return c;
  }
  return nullptr;
}

bool Actions::Read(const LayoutValue& value, BindContext& ctx, std::vector<ActionBinding>& out) {
  // Collected apart so that a failure halfway leaves out as it was; success replaces its contents,
  // and an empty array empties it.
  std::vector<ActionBinding> read;
  if (value.IsArray()) {
    for (std::size_t i = 0; i < value.Size(); ++i) {
      ActionBinding b;
      if (!ReadOne(value[i], ctx, b)) return false;
      read.push_back(std::move(b));
    }
  } else {
    ActionBinding b;
    if (!ReadOne(value, ctx, b)) return false;
    read.push_back(std::move(b));
  }
  out = std::move(read);
  return true;
}

std::vector<ActionBinding> Actions::Clone(const std::vector<ActionBinding>& src, const CloneMap& map) {
  std::vector<ActionBinding> out;
  for (const ActionBinding& b : src) {
    // A target already gone stays empty in the copy, with its method name kept.
    Component* c = b.target.Get();
    out.push_back({Ref<Component>(c ? map.Map(c) : nullptr), b.method});
  }
  return out;
}

}  // namespace engine::ui
