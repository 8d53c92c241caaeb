/*
 * Moves, scales and times the tweens held in the current UiSystem. A Move or Scale call adds a
 * tween that records its start value at once; Step then advances the list once per frame and
 * erases whatever has finished. Kill and KillTarget only mark entries as finished, so the vector
 * keeps its size until the next Step.
 */
#include "engine/ui/Tweens.h"

#include <algorithm>
#include <memory>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/UiSystem.h"

namespace engine::ui {

namespace {
// Game time accumulates in steps; a tween counts as done within this of its end.
constexpr double kEpsilon = 1e-6;

// The list holds shared pointers, so the returned reference survives growth of the vector, but
// only until the Step that erases the finished tween.
Tween& Add(GameObject& target, Tween::Property property, Vec2 to, float seconds) {
  auto tween = std::make_shared<Tween>(target, property, to, seconds);
  UiSystem::Get().tweens.push_back(tween);
  return *tween;
}
}  // namespace

Tween::Tween(GameObject& target, Property property, Vec2 to, float seconds)
    : target_(&target),
      property_(property),
      to_(to),
      duration_(std::max(0.0f, seconds)),
      born_frame_(Time::frameCount()) {
  from_ = Read();
  // MoveX passes 0 for y only as a filler. From (10, 40), MoveX to 200 gets the target (200, 40).
  if (property_ == Property::X) to_.y = from_.y;
  if (property_ == Property::Y) to_.x = from_.x;
}

Tween& Tween::SetId(std::string id) {
  id_ = std::move(id);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> done) {
  done_ = std::move(done);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  ease_ = ease;
  return *this;
}

Vec2 Tween::Read() const {
  const RectTransform& t = target_->transform();
  return property_ == Property::Scale ? t.localScale() : t.localPosition();
}

void Tween::Write(Vec2 v) const {
  RectTransform& t = target_->transform();
  if (property_ == Property::Scale) {
    t.SetLocalScale(v);
  } else {
    t.SetLocalPosition(v);
  }
}

bool Tween::bornThisFrame() const { return born_frame_ == Time::frameCount(); }

bool Tween::Advance(double seconds) {
  if (finished_) return true;
  if (!target_) {
    finished_ = true;
    return true;
  }
  elapsed_ += seconds;
  // Sixty steps that add up to 0.9999999 still end a one-second tween. A duration of 0 ends on the
  // first call, so the division below is never by zero.
  const bool end = elapsed_ >= duration_ - kEpsilon;
  double k = end || duration_ <= 0 ? 1.0 : elapsed_ / duration_;
  // Halfway in time, 0.5 becomes 0.75: fast at first, slow at the end.
  if (ease_ == Ease::OutQuad) k = 1 - (1 - k) * (1 - k);
  const auto f = static_cast<float>(k);
  Vec2 now = end ? to_ : from_ + (to_ - from_) * f;
  if (property_ == Property::X) now.y = Read().y;  // the other axis may be moved by others
  if (property_ == Property::Y) now.x = Read().x;
  Write(now);
  if (!end) return false;
  // Marked finished, with the callback moved out, before the call, so a completion that throws or
  // kills tweens cannot run twice.
  finished_ = true;
  if (done_) {
    const auto done = std::move(done_);
    done();
  }
  return true;
}

Tween& Tweens::MoveX(GameObject& target, float x, float seconds) {
  return Add(target, Tween::Property::X, {x, 0}, seconds);
}
Tween& Tweens::MoveY(GameObject& target, float y, float seconds) {
  return Add(target, Tween::Property::Y, {0, y}, seconds);
}
Tween& Tweens::Move(GameObject& target, Vec2 position, float seconds) {
  return Add(target, Tween::Property::Position, position, seconds);
}
Tween& Tweens::Scale(GameObject& target, Vec2 scale, float seconds) {
  return Add(target, Tween::Property::Scale, scale, seconds);
}

// Uses Current, not Get, so that stopping tweens never creates an engine.
int Tweens::Kill(std::string_view id) {
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr) return 0;
  int n = 0;
  for (auto& t : ui->tweens) {
    if (!t->finished() && t->id() == id) {
      t->Kill();
      ++n;
    }
  }
  return n;
}

int Tweens::KillTarget(const GameObject& target) {
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr) return 0;
  int n = 0;
  for (auto& t : ui->tweens) {
    if (!t->finished() && t->targets(target)) {
      t->Kill();
      ++n;
    }
  }
  return n;
}

bool Tweens::IsTweening(std::string_view id) {
  UiSystem* ui = UiSystem::Current();
  if (ui == nullptr) return false;
  return std::any_of(ui->tweens.begin(), ui->tweens.end(),
                     [id](const auto& t) { return !t->finished() && t->id() == id; });
}

void Tweens::Step(double seconds) {
  UiSystem& ui = UiSystem::Get();
  // Tweens added by a completion lie beyond this count and wait for a later step; the second test
  // covers a list that became shorter meanwhile.
  const std::size_t count = ui.tweens.size();
  for (std::size_t i = 0; i < count && i < ui.tweens.size(); ++i) {
    // A copy of the pointer, because a completion may add tweens and reallocate the vector while
    // this one is still running.
    const auto tween = ui.tweens[i];
    if (tween->bornThisFrame()) continue;
    try {
      tween->Advance(seconds);
    } catch (const std::exception& e) {
      // Without this, a tween that threw before reaching its end would throw again every frame.
      tween->Kill();
      Log::Error(std::string("tween completion failed: ") + e.what());
    }
  }
  std::erase_if(ui.tweens, [](const auto& t) { return t->finished(); });
}

}  // namespace engine::ui
