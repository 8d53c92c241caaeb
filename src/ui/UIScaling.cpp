/*
 * Awake compares the screen's height-to-width ratio with that of the canvas's reference resolution
 * and, when the result is above 1, multiplies the scale of the listed rectangles by it.
 */
#include "ui/UIScaling.h"

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace tess {

ENGINE_COMPONENT(UIScaling);

void UIScaling::Fields(engine::FieldList<UIScaling>& f) {
  f.Add("tfms", &UIScaling::tfms);
  f.Add("gdHeight", &UIScaling::gdHeight);
}

// A 720x1280 reference and a 1080x2400 screen with gd 0 give (2400 / 1080) / (1280 / 720) = 1.25.
// Sizes that allow no comparison give 1, which means no scaling.
float UIScaling::Ratio(engine::Vec2 reference, engine::Vec2 screen, float gd) {
  const double below = (static_cast<double>(reference.y) - gd) / reference.x;
  if (screen.x <= 0 || reference.x <= 0 || below <= 0) return 1;
  return static_cast<float>(((static_cast<double>(screen.y) - gd) / screen.x) / below);
}

void UIScaling::Awake() {
  const auto* canvas = GetComponent<engine::ui::Canvas>();
  const engine::Vec2 reference = canvas ? canvas->referenceResolution : engine::Vec2{720, 1280};
  const engine::Vec2 screen{static_cast<float>(engine::ui::Screen::width()),
                            static_cast<float>(engine::ui::Screen::height())};
  const float ratio = Ratio(reference, screen, gdHeight);
  // The negated test also turns away NaN.
  if (!(ratio > 1)) return;
  for (auto& ref : tfms) {
    if (engine::GameObject* object = ref.Get()) {
      auto& rect = object->transform();
      // Multiplies the scale already set on the rectangle, so a second pass would enlarge it
      // again.
      rect.SetLocalScale(rect.localScale() * ratio);
    }
  }
}

}  // namespace tess
