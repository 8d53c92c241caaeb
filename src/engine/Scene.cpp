/*
 * Owns a scene's root objects in order and updates a root's scene_ pointer as it joins or leaves
 * the list.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"

namespace engine {

// The list is a copy, so a caller may add or remove roots while walking it.
std::vector<GameObject*> Scene::Roots() const {
  std::vector<GameObject*> out;
  out.reserve(roots_.size());
  for (const auto& r : roots_) out.push_back(r.get());
  return out;
}

void Scene::AddRoot(std::shared_ptr<GameObject> object) {
  object->scene_ = this;
  roots_.push_back(std::move(object));
}

std::shared_ptr<GameObject> Scene::RemoveRoot(GameObject* object) {
  const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
  if (it == roots_.end()) return nullptr;
  auto out = std::move(*it);
  roots_.erase(it);
  out->scene_ = nullptr;
  return out;
}

// Gives roots_.size() for an object that is not a root; MoveRoot relies on that.
std::size_t Scene::IndexOf(const GameObject* object) const {
  const auto it = std::find_if(roots_.begin(), roots_.end(), [&](const auto& r) { return r.get() == object; });
  return static_cast<std::size_t>(it - roots_.begin());
}

void Scene::MoveRoot(const GameObject* object, std::size_t index) {
  const std::size_t from = IndexOf(object);
  if (from >= roots_.size()) return;
  auto item = std::move(roots_[from]);
  roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(from));
  // The index counts after the removal: with A, B, C, moving A to 1 gives B, A, C, and moving it
  // to 9 puts it last.
  index = std::min(index, roots_.size());
  roots_.insert(roots_.begin() + static_cast<std::ptrdiff_t>(index), std::move(item));
}

}  // namespace engine
