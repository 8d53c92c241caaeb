#pragma once
// The toast: one line in a small box that appears at a fixed place, rises and fades. A new toast
// replaces the one on screen at once and starts again from the bottom.

#include <string>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/Vec2.h"
#include "engine/ui/Text.h"

namespace tess {

class TextFloat : public engine::Component {
 public:
  float FloatDist = 200;  // the local height the box rises to
  float FloatTime = 2;    // seconds of the rise

  void Show(const std::string& text);
  const engine::ui::Text* ShownText() const { return show_text.Get(); }

  static void Fields(engine::FieldList<TextFloat>& f);

 protected:
  void Awake() override;
  void Update() override;

 private:
  // The rise is one tween named after the box, so a new toast can stop it.
  std::string TweenId() const { return gameObject().name(); }

  engine::Ref<engine::ui::Text> show_text;
  engine::Vec2 start_pos;  // world position of the box when it was created
  double shown_at = 0;
};

}  // namespace tess
