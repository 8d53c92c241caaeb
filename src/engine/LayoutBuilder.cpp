/*
 * Turns layouts into object trees and copies live trees, both in the same steps: create detached
 * objects, fill the component fields, then place the result. TreeBuilder queues components in
 * pending_ while it creates nodes, and BindAll reads their fields afterwards. Clone does the same
 * with CloneNode, a list of component pairs and a map from originals to copies. Both end in Place,
 * whose Refresh runs the hooks, so hooks see fields that are already filled.
 */
#include "engine/LayoutBuilder.h"

#include <algorithm>
#include <string>
#include <unordered_map>

#include "engine/BindContext.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineState.h"
#include "engine/GameObject.h"
#include "engine/Layout.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/RectReader.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// A component whose fields wait for BindAll. node is a view into the layout's JSON, so the layout
// must stay alive until then.
struct PendingComponent {
  Component* component;
  const ComponentType* type;
  LayoutValue node;
  std::string nodePath;
};

// Nested layouts deeper than this are taken for a loop.
constexpr std::size_t kMaxIncludeDepth = 16;

class TreeBuilder {
 public:
  // including_ is the chain of layouts being built, outermost first and this one last. It is taken
  // by value, so two sibling nodes may include the same layout.
  explicit TreeBuilder(const Layout& layout, std::vector<std::string> including = {})
      : layout_(layout), including_(std::move(including)) {
    including_.push_back(layout.source());
  }

  // Builds one node and, by recursion, its children, but leaves the fields of its own components
  // unbound. Bad parts are warned about and skipped, so the node still yields an object. A child
  // Row of Panel has the path "Panel/Row", used just for messages.
  std::shared_ptr<GameObject> BuildNode(const LayoutValue& node, const std::string& parentPath) {
    const std::string name = node["name"].IsString() ? node["name"].AsString() : "GameObject";
    const std::string path = parentPath.empty() ? name : parentPath + "/" + name;
    if (!node["name"].IsNull() && !node["name"].IsString()) Warn(path, "\"name\" is not text: " + node["name"].Dump());
    for (const auto& key : node.Keys()) {
      if (key != "name" && key != "active" && key != "rect" && key != "components" && key != "children" &&
          key != "layout") {
        Warn(path, "unknown key \"" + key + "\"");
      }
    }
    auto object = node["layout"].IsNull() ? GameObject::NewDetached(name) : BuildIncluded(node, path);
    if (object == nullptr) object = GameObject::NewDetached(name);
    // An included tree keeps the name of its own root unless this node gives one.
    if (node["name"].IsString()) object->SetName(name);
    if (const auto active = node["active"]; !active.IsNull()) {
      if (active.IsBool()) {
        object->SetActive(active.AsBool());
      } else {
        Warn(path, "\"active\" is not true or false: " + active.Dump());
      }
    }
    if (const auto rect = node["rect"]; !rect.IsNull()) {
      std::string error;
      if (!RectReader::Apply(rect, object->transform(), error)) Warn(path, "rect: " + error);
    }
    AddComponents(*object, node["components"], path);
    const auto children = node["children"];
    if (!children.IsNull() && !children.IsArray()) Warn(path, "\"children\" is not an array");
    for (std::size_t i = 0; i < children.Size(); ++i) {
      if (!children[i].IsObject()) {
        Warn(path, "child " + std::to_string(i) + " is not an object");
        continue;
      }
      auto child = BuildNode(children[i], path);
      LayoutBuilder::Place(std::move(child), object.get());
    }
    return object;
  }

  // Reads the fields of the queued components, parents before children. It must run after the last
  // BuildNode, because a field may refer to an object that comes later in the layout.
  void BindAll(const std::vector<GameObject*>& roots) {
    for (const auto& p : pending_) {
      BindContext ctx(layout_.source(), p.component->gameObject(), roots, layout_.HasRootList());
      for (const auto& key : p.node.Keys()) {
        if (key == "type") continue;
        const auto value = p.node[key];
        if (key == "enabled") {
          if (value.IsBool()) p.component->SetEnabled(value.AsBool());
          else Warn(p.nodePath, "\"enabled\" of " + p.type->name + " is not true or false");
          continue;
        }
        const FieldEntry* field = p.type->FindField(key);
        if (field == nullptr) {
          Warn(p.nodePath, p.type->name + " has no field \"" + key + "\"");
          continue;
        }
        // The context serves all fields of the component, so the reason left by an earlier failure
        // is cleared before the next read.
        ctx.Fail({});
        if (!field->read(*p.component, value, ctx)) {
          const std::string why = ctx.reason().empty() ? "malformed value " + value.Dump() : ctx.reason();
          Warn(p.nodePath, p.type->name + "." + key + ": " + why);
        }
      }
    }
    pending_.clear();
  }

 private:
  // A node with "layout" takes its tree from that layout's one node, built and bound on its own
  // (its "/" paths start at that node); the node's own keys then apply on top.
  std::shared_ptr<GameObject> BuildIncluded(const LayoutValue& node, const std::string& path) {
    if (!node["layout"].IsString()) {
      Warn(path, "\"layout\" is not text: " + node["layout"].Dump());
      return nullptr;
    }
    const std::string source = node["layout"].AsString();
    // The chain already counts this layout, so at most 16 can be nested, the outermost included.
    // The name check catches a loop such as A, B, A at the first repeat.
    if (including_.size() >= kMaxIncludeDepth ||
        std::find(including_.begin(), including_.end(), source) != including_.end()) {
      Warn(path, "layout \"" + source + "\" includes itself");
      return nullptr;
    }
    const auto layout = Resources::LoadLayout(source);
    if (layout == nullptr) {
      Warn(path, "no layout \"" + source + "\"");
      return nullptr;
    }
    const auto roots = layout->Roots();
    if (roots.size() != 1 || !roots[0].IsObject()) {
      Warn(path, "layout \"" + source + "\" does not hold exactly one node");
      return nullptr;
    }
    // The included tree gets its own builder, and layout keeps alive the JSON that the queued
    // views point into. Components listed by the including node are added later and bound by the
    // outer builder.
    TreeBuilder inner(*layout, including_);
    auto object = inner.BuildNode(roots[0], "");
    inner.BindAll({object.get()});
    return object;
  }

  void AddComponents(GameObject& object, const LayoutValue& list, const std::string& path) {
    if (list.IsNull()) return;
    if (!list.IsArray()) {
      Warn(path, "\"components\" is not an array");
      return;
    }
    for (std::size_t i = 0; i < list.Size(); ++i) {
      const auto entry = list[i];
      const std::string typeName = entry["type"].AsString();
      const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
      if (type == nullptr) {
        Warn(path, "unknown component type \"" + (typeName.empty() ? entry.Dump() : typeName) + "\"");
        continue;
      }
      Component* c = object.AddComponent(typeName);
      pending_.push_back(PendingComponent{c, type, entry, path});
    }
  }

  void Warn(const std::string& nodePath, const std::string& what) const {
    Log::Error("layout " + layout_.source() + ", node " + nodePath + ": " + what);
  }

  const Layout& layout_;
  std::vector<std::string> including_;
  std::vector<PendingComponent> pending_;
};

// Redirects references while fields are copied. One to an object or component inside the cloned
// tree becomes its copy; one to something outside, or to a component that was left out, stays as
// it is.
class TreeCloneMap final : public CloneMap {
 public:
  std::unordered_map<const GameObject*, GameObject*> objects;
  std::unordered_map<const Component*, Component*> components;

  GameObject* Map(GameObject* original) const override {
    const auto it = objects.find(original);
    return it != objects.end() ? it->second : original;
  }
  Component* Map(Component* original) const override {
    const auto it = components.find(original);
    return it != components.end() ? it->second : original;
  }
};

}  // namespace

// Goes over the roots in three passes: build, bind, place. built owns the trees until Place takes
// them over, and the hooks of one root run before the next root is placed.
std::vector<GameObject*> LayoutBuilder::Build(const Layout& layout, GameObject* parent, Scene* scene) {
  std::vector<std::shared_ptr<GameObject>> built;
  std::vector<GameObject*> roots;
  TreeBuilder builder(layout);
  for (const auto& node : layout.Roots()) {
    if (!node.IsObject()) {
      Log::Error("layout " + layout.source() + ": a root node is not an object");
      continue;
    }
    built.push_back(builder.BuildNode(node, ""));
    roots.push_back(built.back().get());
  }
  // Every root exists before any field is bound, so a scene's roots may refer to one another.
  builder.BindAll(roots);
  std::vector<GameObject*> placed;
  for (auto& root : built) {
    GameObject* raw = root.get();
    Place(std::move(root), parent, scene);
    placed.push_back(raw);
  }
  return placed;
}

namespace {

// Copies the structure and the rect, and records originals with their copies in map and pairs.
// Field values have to wait, because a component may refer to a node not yet copied.
std::shared_ptr<GameObject> CloneNode(const GameObject& source, TreeCloneMap& map,
                                      std::vector<std::pair<const Component*, Component*>>& pairs) {
  auto copy = GameObject::NewDetached(source.name());
  map.objects[&source] = copy.get();
  copy->SetActive(source.activeSelf());
  const RectTransform& from = source.transform();
  RectTransform& to = copy->transform();
  to.SetAnchors(from.anchorMin(), from.anchorMax());
  to.SetPivot(from.pivot());
  to.SetSizeDelta(from.sizeDelta());
  to.SetAnchoredPosition(from.anchoredPosition());
  to.SetLocalScale(from.localScale());
  for (Component* c : source.Components()) {
    if (c->typeName().empty()) {
      Log::Warning("Instantiate: a component of " + source.Path() + " has no registered type and is left out");
      continue;
    }
    Component* made = copy->AddComponent(c->typeName());
    if (made == nullptr) continue;
    map.components[c] = made;
    pairs.emplace_back(c, made);
  }
  for (GameObject* child : source.Children()) {
    if (child->IsDestroyed()) continue;
    LayoutBuilder::Place(CloneNode(*child, map, pairs), copy.get());
  }
  return copy;
}

}  // namespace

// Copies fields after CloneNode has filled the map, so references between nodes of the tree
// resolve in either direction. A field without a copy function keeps the value it got at creation.
GameObject* LayoutBuilder::Clone(const GameObject& original, GameObject* parent) {
  TreeCloneMap map;
  std::vector<std::pair<const Component*, Component*>> pairs;
  auto copy = CloneNode(original, map, pairs);
  for (const auto& [from, to] : pairs) {
    for (const auto& field : ComponentRegistry::Instance().Find(from->typeName())->fields) {
      if (field.copy) field.copy(*from, *to, map);
    }
    // Set before Place, so that a component disabled in the original gets Awake but no OnEnable.
    to->SetEnabled(from->enabled());
  }
  GameObject* raw = copy.get();
  Place(std::move(copy), parent);
  return raw;
}

// A parent takes precedence over scene. Ownership moves to the parent or scene, and ref stays
// usable because the object itself does not move.
void LayoutBuilder::Place(std::shared_ptr<GameObject> object, GameObject* parent, Scene* scene) {
  GameObject& ref = *object;
  Engine::MarkCanvasChanged();
  if (parent != nullptr) {
    ref.parent_ = parent;
    parent->children_.push_back(std::move(object));
  } else {
    Scene* target = scene != nullptr ? scene : Engine::Instance().state().active.get();
    target->AddRoot(std::move(object));
  }
  // Does nothing under a detached parent. Once the top of a tree joins an active parent or a
  // scene, this one call reaches down the tree and runs the hooks.
  Lifecycle::Refresh(ref, Lifecycle::ParentActive(ref));
}

}  // namespace engine
