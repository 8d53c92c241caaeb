/*
 * Owns a coroutine frame through its handle: the Routine that holds the handle destroys the frame,
 * and MoveNext resumes it.
 */
#include "engine/Routine.h"

namespace engine {

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::Done() const { return !handle_ || handle_.done(); }

bool Routine::MoveNext() {
  if (Done()) return false;
  // Drops the last yielded value before resuming, so a nested routine or predicate still in it is
  // destroyed first.
  handle_.promise().current.value = std::monostate{};
  handle_.resume();
  // The body is already at its final suspend here, so Done() is true before the rethrow.
  if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
  return !handle_.done();
}

const Routine::Yield& Routine::Current() const {
  static const Yield none;
  return handle_ ? handle_.promise().current : none;
}

Routine::Yield Routine::TakeCurrent() {
  if (!handle_) return {};
  Yield out = std::move(handle_.promise().current);
  handle_.promise().current.value = std::monostate{};
  return out;
}

}  // namespace engine
