#pragma once
// The base of everything the engine owns and hands out by handle: game objects and components.
// An object is destroyed once; its handles (Ref<T>) report it gone from that moment on, while its
// memory lives until the end of the frame, so a hook that destroys its own object returns safely.

#include <cstdint>
#include <memory>

namespace engine {

class Object : public std::enable_shared_from_this<Object> {
 public:
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() = default;

  bool IsDestroyed() const { return destroyed_; }
  std::uint64_t InstanceId() const { return id_; }

 protected:
  Object();

 private:
  friend class Lifecycle;
  bool destroyed_ = false;
  std::uint64_t id_;
};

}  // namespace engine
