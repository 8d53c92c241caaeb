#pragma once
// Routines: C++20 coroutines that a component starts and the engine steps once per frame.
//
//   engine::Routine Blink() {
//     engine::WaitForSeconds wait{0.4f};      // a wait can be yielded again and again
//     for (;;) {
//       co_yield nullptr;                      // resume next frame
//       co_yield wait;                         // resume at the first frame at or after +0.4 s
//       co_yield Fade();                       // run a nested routine to its end first
//       co_yield engine::WaitUntil{[&] { return ready; }};
//     }
//   }
//   StartCoroutine(Blink());
//
// Rules:
// - StartCoroutine runs the routine at once up to its first yield; later steps run in the frame's
//   routine phase (after Update), never twice in one frame.
// - A timed wait counts game time (Time::time()) from the frame in which it was yielded.
// - A nested routine starts at once when yielded; its parent resumes in the same step in which
//   the nested one ends.
// - A routine stops when its component's object leaves the hierarchy's active state or is
//   destroyed, on StopCoroutine and on StopAllCoroutines. An exception ends only that routine;
//   it is logged with a stack trace.
// - Code that drives a routine itself (a task runner) calls MoveNext() and forwards the yielded
//   value with `co_yield inner.TakeCurrent();`.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>
#include <variant>

namespace engine {

// Waits this many seconds of game time.
struct WaitForSeconds {
  float seconds = 0;
};

// Waits until the predicate is true; it is checked once per frame in the routine phase.
struct WaitUntil {
  std::function<bool()> predicate;
};

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  Routine() = default;
  explicit Routine(Handle handle) : handle_(handle) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine();

  // False for a default-constructed or moved-from routine.
  bool Valid() const { return static_cast<bool>(handle_); }
  // True when the body has returned (or never existed).
  bool Done() const;
  // Runs the body up to its next yield. Returns true when it yielded, false when it ended.
  // An exception thrown by the body is rethrown here and the routine counts as done.
  bool MoveNext();
  // What the body yielded last; TakeCurrent moves it out (leaving a next-frame wait).
  struct Yield;
  const Yield& Current() const;
  Yield TakeCurrent();

 private:
  Handle handle_{};
};

// What a routine waits for: the next frame (monostate), game time, a nested routine or a
// predicate.
struct Routine::Yield {
  std::variant<std::monostate, WaitForSeconds, Routine, WaitUntil> value;
};

struct Routine::promise_type {
  Yield current;
  std::exception_ptr error;

  Routine get_return_object() { return Routine{Handle::from_promise(*this)}; }
  std::suspend_always initial_suspend() noexcept { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() noexcept {}
  void unhandled_exception() noexcept { error = std::current_exception(); }

  std::suspend_always yield_value(std::nullptr_t) noexcept {
    current.value = std::monostate{};
    return {};
  }
  std::suspend_always yield_value(WaitForSeconds wait) noexcept {
    current.value = wait;
    return {};
  }
  std::suspend_always yield_value(WaitUntil wait) {
    current.value = std::move(wait);
    return {};
  }
  std::suspend_always yield_value(Routine&& nested) noexcept {
    current.value = std::move(nested);
    return {};
  }
  std::suspend_always yield_value(Yield&& forwarded) noexcept {
    current = std::move(forwarded);
    return {};
  }
};

// Names a running routine for StopCoroutine; 0 is none.
struct Coroutine {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(Coroutine, Coroutine) = default;
};

}  // namespace engine
