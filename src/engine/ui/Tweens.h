#pragma once
// Tweens of an object's local position (x, y) and scale over game time, linear or easing out.
// A tween may carry an id; killing by id stops it where it is, without its completion.
//
//   Tweens::MoveY(box, 200, 2).SetId("Toast").OnComplete([&] { box.SetActive(false); });

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/Vec2.h"

namespace engine {
class GameObject;
}

namespace engine::ui {

enum class Ease { Linear, OutQuad };

class Tween {
 public:
  enum class Property { X, Y, Position, Scale };
  Tween(GameObject& target, Property property, Vec2 to, float seconds);

  Tween& SetId(std::string id);
  Tween& OnComplete(std::function<void()> done);
  Tween& SetEase(Ease ease);
  const std::string& id() const { return id_; }
  bool finished() const { return finished_; }

  // Advances by seconds; true once it is over (done or its object gone).
  bool Advance(double seconds);
  void Kill() { finished_ = true; }
  bool targets(const GameObject& object) const { return target_.Get() == &object; }
  // Made during the frame being stepped: it starts moving at the next one.
  bool bornThisFrame() const;

 private:
  Vec2 Read() const;
  void Write(Vec2 v) const;

  Ref<GameObject> target_;
  Property property_;
  Vec2 from_, to_;
  double duration_, elapsed_ = 0;
  Ease ease_ = Ease::OutQuad;
  std::string id_;
  std::function<void()> done_;
  bool finished_ = false;
  std::int64_t born_frame_;
};

class Tweens {
 public:
  static Tween& MoveX(GameObject& target, float x, float seconds);
  static Tween& MoveY(GameObject& target, float y, float seconds);
  static Tween& Move(GameObject& target, Vec2 position, float seconds);
  static Tween& Scale(GameObject& target, Vec2 scale, float seconds);
  static Tween& Scale(GameObject& target, float scale, float seconds) {
    return Scale(target, Vec2{scale, scale}, seconds);
  }
  // Stops every tween with this id where it is; none of them completes. Returns how many.
  static int Kill(std::string_view id);
  static int KillTarget(const GameObject& target);
  static bool IsTweening(std::string_view id);
  // The animation step of the frame.
  static void Step(double seconds);
};

}  // namespace engine::ui
