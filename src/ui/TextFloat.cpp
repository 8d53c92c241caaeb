/*
 * Show puts the box back at its start position, fits it to the text and starts the rise, while
 * Update derives the fade from shown_at. Awake has to run first, as it finds the text and records
 * the start position. The end of the rise hides the box.
 */
#include "ui/TextFloat.h"

#include <algorithm>

#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Tweens.h"
#include "ui/BehaviorTool.h"

namespace tess {

ENGINE_COMPONENT(TextFloat);

namespace {
constexpr float kPadding = 20;
constexpr float kBoxHeight = 88;
constexpr double kFadeFrom = 0.5;  // share of the rise before the box starts to fade
}  // namespace

void TextFloat::Fields(engine::FieldList<TextFloat>& f) {
  f.Add("FloatDist", &TextFloat::FloatDist);
  f.Add("FloatTime", &TextFloat::FloatTime);
}

void TextFloat::Awake() {
  show_text = BehaviorTool::ChildText(gameObject(), "Text");
  start_pos = transform().position();
}

void TextFloat::Show(const std::string& text) {
  engine::GameObject& box = gameObject();
  box.SetActive(true);
  if (!show_text) return;
  show_text->SetText(text);

  engine::GameObject* parent = box.parent();
  // start_pos is a world position, so it is converted into the parent's space for each toast; this
  // also undoes the previous rise.
  transform().SetLocalPosition(parent != nullptr ? parent->transform().InverseTransformPoint(start_pos) : start_pos);

  float width = show_text->preferredWidth();
  if (auto* fitter = show_text->GetComponent<engine::ui::ContentSizeFitter>()) {
    // The fitter runs at once, so the width read next belongs to the new text and not to the last
    // one.
    fitter->SetLayoutAlongAxis(0);
    width = show_text->transform().rect().width;
  }
  transform().SetSizeWithCurrentAnchors(0, width + kPadding);
  transform().SetSizeWithCurrentAnchors(1, kBoxHeight);
  transform().SetLocalScale({1, 1});

  // The old rise must stop first, or its completion would hide the box under the new toast.
  engine::ui::Tweens::Kill(TweenId());
  engine::ui::Tweens::MoveY(box, FloatDist, FloatTime).SetId(TweenId()).OnComplete([box = engine::Ref<engine::GameObject>(&box)] {
    if (box) box->SetActive(false);
  });
  shown_at = engine::Time::time();
  if (auto* group = box.GetComponent<engine::ui::CanvasGroup>()) group->SetAlpha(1);
}

void TextFloat::Update() {
  auto* group = gameObject().GetComponent<engine::ui::CanvasGroup>();
  if (group == nullptr || FloatTime <= 0) return;
  const double t = (engine::Time::time() - shown_at) / FloatTime;
  // Opaque for the first half, then a straight line down to 0: with FloatTime 2, 1.5 s gives t =
  // 0.75 and alpha 0.5.
  group->SetAlpha(static_cast<float>(t <= kFadeFrom ? 1.0 : std::max(0.0, 1.0 - (t - kFadeFrom) / (1.0 - kFadeFrom))));
}

}  // namespace tess
