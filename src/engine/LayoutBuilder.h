#pragma once
// Builds object trees from layouts and clones live trees (engine internal).
//
// A tree is built detached, its fields are bound once every object of it exists (so paths may
// name later siblings), and only then is it placed, which runs Awake and OnEnable.

#include <memory>
#include <vector>

namespace engine {

class GameObject;
class Layout;
class Scene;

class LayoutBuilder {
 public:
  // Builds every root node of the layout under parent, or as roots of scene (the active scene
  // when both are null). Returns the placed roots.
  static std::vector<GameObject*> Build(const Layout& layout, GameObject* parent, Scene* scene);
  static GameObject* Clone(const GameObject& original, GameObject* parent);
  // Places a detached object as the last child of parent (or a root of the active scene).
  static void Place(std::shared_ptr<GameObject> object, GameObject* parent, Scene* scene = nullptr);
};

}  // namespace engine
