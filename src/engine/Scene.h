#pragma once
// The root objects of one loaded scene (or of the kept objects).

#include <memory>
#include <string>
#include <vector>

namespace engine {

class GameObject;

class Scene {
 public:
  explicit Scene(std::string name) : name_(std::move(name)) {}
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return name_; }
  std::vector<GameObject*> Roots() const;

  // Takes a detached object as the last root; activation follows its own flag.
  void AddRoot(std::shared_ptr<GameObject> object);
  // Releases a root (its activation state is left to the caller).
  std::shared_ptr<GameObject> RemoveRoot(GameObject* object);
  std::size_t IndexOf(const GameObject* object) const;
  void MoveRoot(const GameObject* object, std::size_t index);

 private:
  std::string name_;
  std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace engine
