/*
 * Implements the scene tree's nodes: creating, finding, moving and ordering them, and attaching
 * components. Objects are placed in the tree through LayoutBuilder::Place, both when created and
 * when given a new parent, while activation and destruction are handed to Lifecycle. A parent
 * holds its children by shared_ptr and a child points back with a raw pointer, so a move has to
 * keep both sides in step. Lookups return raw pointers and give null when nothing matches.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/ComponentRegistry.h"
#include "engine/EngineState.h"
#include "engine/Layout.h"
#include "engine/LayoutBuilder.h"
#include "engine/Lifecycle.h"
#include "engine/Log.h"
#include "engine/Resources.h"

namespace engine {

namespace {

// The parts are views into path and last only as long as its text. Empty parts are dropped, so
// "/A//B/" gives A and B.
std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> parts;
  while (!path.empty()) {
    const auto slash = path.find('/');
    const auto part = path.substr(0, slash);
    if (!part.empty()) parts.push_back(part);
    // Needed to end the loop: npos + 1 wraps to 0, which would remove nothing from path.
    if (slash == std::string_view::npos) break;
    path.remove_prefix(slash + 1);
  }
  return parts;
}

// Depth first, an object before its children. An inactive object ends the search of its whole
// subtree, which hides no match because its descendants are inactive in the hierarchy too.
GameObject* FindByName(GameObject& object, std::string_view name, bool includeInactive) {
  if (!includeInactive && !object.activeInHierarchy()) return nullptr;
  if (object.name() == name) return &object;
  for (std::size_t i = 0; i < object.childCount(); ++i) {
    if (GameObject* found = FindByName(*object.GetChild(i), name, includeInactive)) return found;
  }
  return nullptr;
}

}  // namespace

GameObject::GameObject(Key, std::string name) : name_(std::move(name)), transform_(*this) {}

GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, GameObject* parent) {
  auto object = std::make_shared<GameObject>(Key{}, std::move(name));
  GameObject* raw = object.get();
  LayoutBuilder::Place(std::move(object), parent);
  return raw;
}

std::shared_ptr<GameObject> GameObject::NewDetached(std::string name) {
  return std::make_shared<GameObject>(Key{}, std::move(name));
}

GameObject* GameObject::Instantiate(const GameObject& original, GameObject* parent) {
  if (original.IsDestroyed()) {
    Log::Error("Instantiate of a destroyed object " + original.name());
    return nullptr;
  }
  return LayoutBuilder::Clone(original, parent);
}

GameObject* GameObject::Instantiate(std::string_view layoutPath, GameObject* parent) {
  const auto layout = Resources::LoadLayout(layoutPath);
  return layout ? Instantiate(*layout, parent) : nullptr;
}

GameObject* GameObject::Instantiate(const Layout& layout, GameObject* parent) {
  const auto roots = LayoutBuilder::Build(layout, parent, nullptr);
  // Only the first root is returned, even when the layout builds several.
  return roots.empty() ? nullptr : roots.front();
}

void GameObject::Destroy(GameObject* object) {
  if (object != nullptr) Lifecycle::Destroy(*object);
}

GameObject* GameObject::Find(std::string_view nameOrPath, bool includeInactive) {
  const auto roots = SceneManager::RootObjects();
  if (nameOrPath.find('/') == std::string_view::npos) {
    for (GameObject* root : roots) {
      if (GameObject* found = FindByName(*root, nameOrPath, includeInactive)) return found;
    }
    return nullptr;
  }
  const auto parts = SplitPath(nameOrPath);
  if (parts.empty()) return nullptr;
  // Keeps the slash after the first part, which SplitPath later ignores: "Canvas/StartPanel/Title"
  // leaves "/StartPanel/Title". For "Canvas/" the rest is "/", and FindChild then returns the root
  // itself.
  const auto rest = nameOrPath.substr(nameOrPath.find(parts.front()) + parts.front().size());
  for (GameObject* root : roots) {
    // Roots may share a name, so a path that fails under one is tried under the next.
    if (root->name() != parts.front()) continue;
    GameObject* found = root->FindChild(rest);
    if (found != nullptr && (includeInactive || found->activeInHierarchy())) return found;
  }
  return nullptr;
}

void GameObject::SetActive(bool active) {
  if (activeSelf_ == active || IsDestroyed()) return;
  activeSelf_ = active;
  Lifecycle::Refresh(*this, Lifecycle::ParentActive(*this));
}

void GameObject::SetParent(GameObject* parent) {
  // A null parent asks for a scene root. An object that is already a root stays in its scene,
  // while a detached one, with neither parent nor scene, goes on to be placed.
  if (parent == parent_ && (parent != nullptr || scene_ != nullptr)) return;
  if (IsDestroyed()) return;
  // Starts at parent itself, so making an object its own parent is refused as well as moving it
  // below a descendant.
  for (const GameObject* p = parent; p != nullptr; p = p->parent_) {
    if (p == this) {
      Log::Error("SetParent would put " + Path() + " under itself");
      return;
    }
  }
  // Holds a share before the old parent or scene lets go of its own, which may be the last one;
  // without it the object could be freed in the middle of the move.
  auto self = std::static_pointer_cast<GameObject>(shared_from_this());
  if (parent_ != nullptr) {
    std::erase_if(parent_->children_, [&](const auto& c) { return c.get() == this; });
    parent_ = nullptr;
  } else if (scene_ != nullptr) {
    scene_->RemoveRoot(this);
  }
  LayoutBuilder::Place(std::move(self), parent);
}

GameObject* GameObject::root() {
  GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o;
}

GameObject* GameObject::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

GameObject* GameObject::FindChild(std::string_view path) const {
  const GameObject* at = this;
  // An empty path has no parts and returns this object. Among siblings with the same name the
  // first wins, and ".." above a root gives null.
  for (const auto part : SplitPath(path)) {
    if (part == ".") continue;
    if (part == "..") {
      at = at->parent_;
    } else {
      const auto it = std::find_if(at->children_.begin(), at->children_.end(),
                                   [&](const auto& c) { return c->name_ == part; });
      at = it != at->children_.end() ? it->get() : nullptr;
    }
    if (at == nullptr) return nullptr;
  }
  return const_cast<GameObject*>(at);
}

std::vector<GameObject*> GameObject::Children() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (const auto& c : children_) out.push_back(c.get());
  return out;
}

std::size_t GameObject::GetSiblingIndex() const {
  if (parent_ != nullptr) {
    const auto& s = parent_->children_;
    return static_cast<std::size_t>(
        std::find_if(s.begin(), s.end(), [&](const auto& c) { return c.get() == this; }) - s.begin());
  }
  return scene_ != nullptr ? scene_->IndexOf(this) : 0;
}

// The index counts positions after the object has been taken out: moving A to 1 in A, B, C gives
// B, A, C. For a child, an index past the end is clamped to the last place.
void GameObject::SetSiblingIndex(std::size_t index) {
  const std::size_t from = GetSiblingIndex();
  if (parent_ == nullptr) {
    if (scene_ != nullptr) scene_->MoveRoot(this, index);
  } else {
    auto& s = parent_->children_;
    auto item = std::move(s[from]);
    s.erase(s.begin() + static_cast<std::ptrdiff_t>(from));
    index = std::min(index, s.size());
    s.insert(s.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
  }
  // Panels brought to the front every time they open mostly stay where they were.
  if (GetSiblingIndex() != from) Engine::MarkCanvasChanged();
}

// The cast gives the largest size_t, which the clamp turns into the last place among a parent's
// children.
void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<std::size_t>(-1)); }

// The walk starts at this object, so it counts as a child of itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* p = this; p != nullptr; p = p->parent_) {
    if (p == &ancestor) return true;
  }
  return false;
}

std::string GameObject::Path() const {
  return parent_ != nullptr ? parent_->Path() + "/" + name_ : name_;
}

// Climbs to the root first, since scene_ is null on children.
const Scene* GameObject::scene() const {
  const GameObject* o = this;
  while (o->parent_ != nullptr) o = o->parent_;
  return o->scene_;
}

Component* GameObject::AddComponent(std::string_view typeName) {
  const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
  if (type == nullptr) {
    Log::Error("unknown component type \"" + std::string(typeName) + "\" on " + Path());
    return nullptr;
  }
  auto component = type->create();
  // Set before Attach, which passes the component on to Lifecycle.
  component->type_ = type;
  Component* raw = component.get();
  Attach(std::move(component));
  return raw;
}

std::vector<Component*> GameObject::Components() const {
  std::vector<Component*> out;
  for (const auto& c : components_) {
    // Destroyed components can still be in the list, so they are filtered out here.
    if (!c->IsDestroyed()) out.push_back(c.get());
  }
  return out;
}

void GameObject::Attach(std::shared_ptr<Component> component) {
  // Taken before the shared_ptr is moved into the list; the component itself stays at the same
  // address. The owner is set and the component listed before Lifecycle is told, so code run from
  // there can already find both.
  Component& c = *component;
  c.gameObject_ = this;
  components_.push_back(std::move(component));
  Lifecycle::ComponentAdded(c);
}

}  // namespace engine
