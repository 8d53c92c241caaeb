#pragma once
// A node of the scene tree: a name, an own active flag, a parent, ordered children, components
// and a RectTransform.
//
// Ownership: a root object belongs to its scene (or to the kept objects after
// DontDestroyOnLoad), a child to its parent. Code holds raw pointers for the moment and
// Ref<GameObject> across frames. Destroy runs the hooks at once and detaches the object; its
// memory is freed at the end of the frame.
//
// Activation: activeInHierarchy is the own flag and every ancestor's, for an object that is in a
// scene. When it turns true, each object of the subtree (parent before children, components in
// order) gets Awake the first time, then OnEnable; when it turns false, OnDisable, and its
// routines stop. Start runs at the next frame's start phase; see Component.h.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Object.h"
#include "engine/RectTransform.h"
#include "engine/Ref.h"

namespace engine {

class Component;
class Layout;
class Scene;

class GameObject final : public Object {
  struct Key {};

 public:
  GameObject(Key, std::string name);
  ~GameObject() override;

  // A new, active, empty object: a child of parent, or a root of the active scene.
  static GameObject* Create(std::string name, GameObject* parent = nullptr);
  // A new object outside every scene (a template being put together); it goes live when it is
  // placed with SetParent.
  static std::shared_ptr<GameObject> NewDetached(std::string name);
  // A copy of a live object or template (components with their layout fields; references into
  // the copied subtree point into the copy), placed under parent or at the active scene's root.
  static GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr);
  // Builds the layout resource at path (e.g. "Prefab/PopupItem"); nullptr when it is missing.
  static GameObject* Instantiate(std::string_view layoutPath, GameObject* parent = nullptr);
  static GameObject* Instantiate(const Layout& layout, GameObject* parent = nullptr);
  static void Destroy(GameObject* object);
  // An object by name across the loaded scene and the kept objects, in tree order. A name with
  // "/" is a path from a root ("Canvas/StartPanel/Title"). Only active objects unless asked.
  static GameObject* Find(std::string_view nameOrPath, bool includeInactive = false);

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  GameObject* parent() const { return parent_; }
  // Moves under a new parent (nullptr: a root of the active scene) keeping the local placement.
  void SetParent(GameObject* parent);
  GameObject* root();
  std::size_t childCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const;
  // A descendant by relative path of child names ("Icon/Image"); ".." steps to the parent and
  // "." stays. Inactive objects are found too.
  GameObject* FindChild(std::string_view path) const;
  std::vector<GameObject*> Children() const;
  std::size_t GetSiblingIndex() const;
  void SetSiblingIndex(std::size_t index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  bool IsChildOf(const GameObject& ancestor) const;
  // "Root/Child/Grandchild", for log lines.
  std::string Path() const;
  // The scene the object's root belongs to ("" while it is being built).
  const Scene* scene() const;

  RectTransform& transform() { return transform_; }
  const RectTransform& transform() const { return transform_; }

  template <class T>
  T* AddComponent() {
    auto component = std::make_shared<T>();
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  // By registered type name; nullptr (and a log line) for an unknown name.
  Component* AddComponent(std::string_view typeName);
  std::vector<Component*> Components() const;

  template <class T>
  T* GetComponent() const;
  template <class T>
  std::vector<T*> GetComponents() const;
  // This object and its descendants in tree order; inactive ones only when asked.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  // This object or its nearest ancestor with a T.
  template <class T>
  T* GetComponentInParent() const;

 private:
  friend class Lifecycle;
  friend class Scene;
  friend class LayoutBuilder;

  void Attach(std::shared_ptr<Component> component);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const;

  std::string name_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // set on roots only
  std::vector<std::shared_ptr<GameObject>> children_;
  std::vector<std::shared_ptr<Component>> components_;
  RectTransform transform_;
};

}  // namespace engine

#include "engine/Component.h"

namespace engine {

template <class T>
T* GameObject::GetComponent() const {
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->IsDestroyed()) return typed;
  }
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_) {
    if (auto* typed = dynamic_cast<T*>(c.get()); typed != nullptr && !c->IsDestroyed()) out.push_back(typed);
  }
  return out;
}

template <class T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  CollectInChildren<T>(out, includeInactive);
  return out;
}

template <class T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  const auto all = GetComponentsInChildren<T>(includeInactive);
  return all.empty() ? nullptr : all.front();
}

template <class T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o != nullptr; o = o->parent_) {
    if (T* found = o->GetComponent<T>()) return found;
  }
  return nullptr;
}

template <class T>
void GameObject::CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_) return;
  for (auto* c : GetComponents<T>()) out.push_back(c);
  for (const auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
}

}  // namespace engine
