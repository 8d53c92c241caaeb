#pragma once
// The hook calls and activation rules of objects and components (engine internal).

#include <vector>

namespace engine {

class Component;
class GameObject;

class Lifecycle {
 public:
  // Brings the subtree's activeInHierarchy in line with the flags, calling Awake, OnEnable and
  // OnDisable; parentActive is false for a detached tree.
  static void Refresh(GameObject& object, bool parentActive);
  // The state the object's activeInHierarchy should have from its parent (or scene).
  static bool ParentActive(const GameObject& object);
  static void ComponentAdded(Component& component);
  static void EnabledChanged(Component& component);
  static void Destroy(GameObject& object);
  static void Destroy(Component& component);

  static void RunStarts();
  static void RunUpdates(bool late);

 private:
  static void Enable(Component& component);
  static void Disable(Component& component, bool stopRoutines);
  static void DestroyTree(GameObject& object);
  static void DestroyHooks(Component& component);
  static void Detach(GameObject& object);
  static void CollectUpdating(GameObject& object, std::vector<Component*>& out);
};

}  // namespace engine
