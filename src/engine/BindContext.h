#pragma once
// What a field reader gets besides the value: where it is (for log lines) and how to resolve a
// relative object path from the component's own object.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;
class Component;

class BindContext {
 public:
  // roots: the top nodes of the file being built; byRootName for the form with a root list.
  BindContext(std::string source, GameObject& self, const std::vector<GameObject*>& roots, bool byRootName)
      : source_(std::move(source)), self_(self), roots_(roots), byRootName_(byRootName) {}

  // A path relative to the component's object: "Title/Text", "." (itself), "../Other".
  // A leading "/" starts at the top of the file: in a template, at its node ("/Buttons/Ok"); in
  // a file with a root list (scenes), at the root the first name picks ("/Canvas/LoadingText").
  // nullptr when nothing is there.
  GameObject* Resolve(std::string_view path) const;
  GameObject& self() const { return self_; }
  // Why the last read failed, for the log line ("" gives a generic message).
  void Fail(std::string reason) { reason_ = std::move(reason); }
  const std::string& reason() const { return reason_; }
  const std::string& source() const { return source_; }

 private:
  std::string source_;
  GameObject& self_;
  const std::vector<GameObject*>& roots_;
  bool byRootName_;
  std::string reason_;
};

// Maps objects of a copied tree to their copies, so references inside it follow the copy.
class CloneMap {
 public:
  virtual ~CloneMap() = default;
  virtual GameObject* Map(GameObject* original) const = 0;
  virtual Component* Map(Component* original) const = 0;
};

}  // namespace engine
