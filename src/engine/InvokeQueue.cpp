/*
 * Holds delayed and repeating calls and runs those that have come due. Cancel only marks entries
 * dead, RunDue works through a separate list of the due ones, and Sweep drops dead entries and
 * those whose owner has expired.
 */
#include "engine/InvokeQueue.h"

#include <algorithm>

#include "engine/Component.h"
#include "engine/ErrorGuard.h"
#include "engine/Time.h"

namespace engine {

namespace {
// With this slack a call due at 2.0000005 already runs when the time is 2.0, so rounding in summed
// times does not cost it a frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

void InvokeQueue::Add(const Component& owner, std::string name, double due, float rate,
                      std::function<void()> fn) {
  auto entry = std::make_shared<Entry>();
  entry->seq = ++nextSeq_;
  entry->owner = &owner;
  entry->alive = std::const_pointer_cast<Object>(owner.shared_from_this());
  entry->name = std::move(name);
  entry->due = due;
  entry->rate = rate;
  entry->fn = std::move(fn);
  entries_.push_back(std::move(entry));
}

void InvokeQueue::Cancel(const Component& owner, std::string_view name) {
  for (auto& e : entries_) {
    if (e->owner == &owner && (name.empty() || e->name == name)) e->dead = true;
  }
  // While RunDue is calling, the entry is just marked; the Sweep at its end removes it.
  if (busy_ == 0) Sweep();
}

bool InvokeQueue::Pending(const Component& owner, std::string_view name) const {
  return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) {
    return !e->dead && e->owner == &owner && (name.empty() || e->name == name) && !e->alive.expired();
  });
}

void InvokeQueue::RunDue() {
  const double now = Time::time() + kTimeSlack;
  std::vector<std::shared_ptr<Entry>> due;
  for (const auto& e : entries_) {
    if (!e->dead && e->due <= now) due.push_back(e);
  }
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a->due < b->due; });
  ++busy_;
  for (const auto& e : due) {
    if (e->dead || e->alive.expired()) continue;
    if (e->rate > 0) {
      // Steps from the due time, not from now, so delays do not add up: due 1.0 with rate 0.5, run
      // at 1.7, becomes 1.5 and is due again at the next RunDue.
      e->due += e->rate;
    } else {
      e->dead = true;
    }
    Guarded([&] { e->fn(); }, [&] { return "delayed call \"" + e->name + "\" of " + e->owner->typeName(); });
  }
  --busy_;
  Sweep();
}

void InvokeQueue::Sweep() {
  std::erase_if(entries_, [](const auto& e) { return e->dead || e->alive.expired(); });
}

}  // namespace engine
