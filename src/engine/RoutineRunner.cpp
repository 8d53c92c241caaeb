/*
 * Keeps one entry per started routine and runs it from wait to wait. Start takes the first step at
 * once, StepAll takes later ones when Ready says the wait is over, and both go through Advance.
 * Stopping only marks an entry dead; Sweep frees it once busy_ is back to zero, because a routine
 * may stop itself or others, or start new ones, while entries are in use.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>
#include <string>

#include "engine/Component.h"
#include "engine/ErrorGuard.h"
#include "engine/Time.h"

namespace engine {

namespace {
// Sums of frame times are not exact; a wait that ends within this counts as over.
constexpr double kTimeSlack = 1e-6;
std::string Describe(const Component& owner) {
  const std::string& type = owner.typeName();
  return "routine of " + (type.empty() ? std::string("component") : type) + " on " + owner.gameObject().Path();
}

}  // namespace

struct RoutineRunner::Entry {
  std::uint64_t id = 0;
  const Component* owner = nullptr;
  std::weak_ptr<Object> alive;
  // The innermost nested routine is at the back and is the one that runs; its parents wait below
  // it.
  std::vector<Routine> stack;
  bool dead = false;
  std::int64_t frame = 0;  // frame of the last yield
  double until = 0;
  std::function<bool()> predicate;
};

RoutineRunner::RoutineRunner() = default;
RoutineRunner::~RoutineRunner() = default;

Coroutine RoutineRunner::Start(Component& owner, Routine routine) {
  if (!routine.Valid()) return {};
  auto entry = std::make_unique<Entry>();
  entry->id = ++nextId_;
  entry->owner = &owner;
  entry->alive = owner.weak_from_this();
  entry->stack.push_back(std::move(routine));
  // The entry sits on the heap, so this reference holds even if the routine starts others and
  // entries_ grows.
  Entry& ref = *entry;
  const auto id = ref.id;  // a routine that ends at once is swept before we return
  entries_.push_back(std::move(entry));
  Advance(ref);
  if (busy_ == 0) Sweep();
  return Coroutine{id};
}

void RoutineRunner::Stop(Coroutine routine) {
  for (auto& e : entries_) {
    if (e->id == routine.id) e->dead = true;
  }
  if (busy_ == 0) Sweep();
}

void RoutineRunner::StopAll(const Component& owner) {
  for (auto& e : entries_) {
    if (e->owner == &owner) e->dead = true;
  }
  if (busy_ == 0) Sweep();
}

bool RoutineRunner::IsRunning(Coroutine routine) const {
  return std::any_of(entries_.begin(), entries_.end(),
                     [&](const auto& e) { return e->id == routine.id && !e->dead; });
}

std::size_t RoutineRunner::size() const {
  return static_cast<std::size_t>(std::count_if(entries_.begin(), entries_.end(),
                                                [](const auto& e) { return !e->dead; }));
}

bool RoutineRunner::Ready(Entry& entry) const {
  if (entry.frame >= Time::frameCount()) return false;
  // An empty predicate falls through to the time test, where until is 0, so it acts as a
  // next-frame wait.
  if (entry.predicate) return entry.predicate();
  return Time::time() + kTimeSlack >= entry.until;
}

void RoutineRunner::StepAll() {
  ++busy_;
  // Routines started during this pass have already run to their first yield in Start; the fixed
  // count leaves them for the next pass.
  const std::size_t count = entries_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Entry& entry = *entries_[i];
    if (entry.dead) continue;
    if (entry.alive.expired()) {
      entry.dead = true;
      continue;
    }
    bool ready = false;
    Guarded([&] { ready = Ready(entry); }, [] { return std::string("routine wait condition"); });
    if (ready) Advance(entry);
  }
  --busy_;
  if (busy_ == 0) Sweep();
}

void RoutineRunner::Advance(Entry& entry) {
  ++busy_;
  // Example: a parent yields a nested routine, which is pushed and run at once; if it ends without
  // yielding, it is popped and the parent runs on, all in one call.
  while (!entry.dead && !entry.stack.empty()) {
    bool yielded = false;
    const bool ok = Guarded([&] { yielded = entry.stack.back().MoveNext(); },
                            [&] { return Describe(*entry.owner); });
    if (!ok) {
      entry.dead = true;
      break;
    }
    if (entry.dead) break;  // stopped from inside its own step
    if (!yielded) {
      entry.stack.pop_back();
      continue;  // a finished nested routine hands back to its parent in the same step
    }
    Routine::Yield next = entry.stack.back().TakeCurrent();
    entry.frame = Time::frameCount();
    // Clears the previous wait; an old predicate would otherwise still hold back a plain
    // next-frame yield.
    entry.until = 0;
    entry.predicate = nullptr;
    if (auto* nested = std::get_if<Routine>(&next.value)) {
      entry.stack.push_back(std::move(*nested));
      continue;
    }
    if (const auto* wait = std::get_if<WaitForSeconds>(&next.value)) {
      entry.until = Time::time() + wait->seconds;
    } else if (auto* until = std::get_if<WaitUntil>(&next.value)) {
      entry.predicate = std::move(until->predicate);
    }
    break;
  }
  if (entry.stack.empty()) entry.dead = true;
  --busy_;
}

void RoutineRunner::Sweep() {
  std::erase_if(entries_, [](const auto& e) { return e->dead; });
}

}  // namespace engine
