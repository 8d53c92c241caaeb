/*
 * Gives each object its own id, counting up from 1.
 */
#include "engine/Object.h"

namespace engine {

namespace {
std::uint64_t NextId() {
  static std::uint64_t next = 0;
  return ++next;
}
}  // namespace

Object::Object() : id_(NextId()) {}

}  // namespace engine
