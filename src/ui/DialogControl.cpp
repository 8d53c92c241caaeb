/*
 * Fills and sizes the parts shared by dialog panels. ResetDialog starts an empty dialog, AddButton
 * fills one row per call at _button_index, and FitButtons then sizes the box, which is the parent
 * of the button list. GrowContent makes room for long text and returns the extra height, which the
 * caller adds to the height it gives the box. Layouts may leave out parts, so the methods check a
 * reference before using it.
 */
#include "ui/DialogControl.h"

#include <algorithm>
#include <string>

#include "config/LanguageTool.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/ScrollRect.h"
#include "ui/BehaviorTool.h"
#include "ui/SoundControl.h"

namespace tess {

void DialogControl::Fields(engine::FieldList<DialogControl>& f) {
  f.Inherit<FormControl>();
  f.Add("DefaultHeight", &DialogControl::DefaultHeight);
  f.Add("TitleText", &DialogControl::TitleText);
  f.Add("ContentText", &DialogControl::ContentText);
  f.Add("IconImage", &DialogControl::IconImage);
  f.Add("CloseButton", &DialogControl::CloseButton);
  f.Add("ListControl", &DialogControl::ListControl);
}

void DialogControl::PlaySound(const std::string& sound) {
  if (SoundControl* control = SoundControl::Instance()) control->PlayEffect(sound);
}

void DialogControl::SetTitle(std::string_view info) {
  if (TitleText) TitleText->SetText(LanguageTool::Get(info));
}

void DialogControl::ShowIcon(std::string_view icon) {
  if (!IconImage) return;
  IconImage->SetSprite("Sprite/" + std::string(icon));
  IconImage->gameObject().SetActive(true);
}

void DialogControl::ShowClose() {
  if (CloseButton) CloseButton->SetActive(true);
}

void DialogControl::AddButton(std::string_view name, std::function<void()> call) {
  AddButton(name, {}, std::move(call));
}

void DialogControl::AddButton(std::string_view name, std::string_view desc, std::function<void()> call) {
  if (!ListControl) {
    engine::Log::Error("panel " + gameObject().Path() + " has no button list for \"" + std::string(name) + "\"");
    return;
  }
  engine::GameObject* row = ListControl->GetChild(_button_index, kButtonTemplate);
  if (row == nullptr) return;
  if (auto* label = BehaviorTool::ChildText(*row, "Text")) label->SetText(LanguageTool::Get(name));
  if (auto* cost = row->FindChild("Cost")) {
    // An empty desc skips the language lookup and hides the line, which is also how the
    // two-argument AddButton gets a single-line row.
    const std::string line = desc.empty() ? "" : LanguageTool::Get(desc);
    if (auto* label = cost->GetComponent<engine::ui::Text>()) label->SetText(line);
    // An empty second line gives its room back, so the label sits in the middle of the row.
    cost->SetActive(!line.empty());
  }
  if (auto* button = row->GetComponent<engine::ui::Button>()) {
    BehaviorTool::SetAction(*button, std::move(call));
  } else {
    engine::Log::Error("popup button row " + row->Path() + " has no Button");
  }
  row->SetActive(true);
  // Advanced only after a row was filled, so the early returns above leave the index free for the
  // next call and ButtonCount exact.
  ++_button_index;
}

void DialogControl::ResetDialog() {
  _button_index = 0;
  if (ListControl) ListControl->HideChilds();
  if (CloseButton) CloseButton->SetActive(false);
  if (IconImage) IconImage->gameObject().SetActive(false);
}

void DialogControl::FitButtons(float height) {
  if (!ListControl) return;
  // Rows just shown or hidden count in the list's height only after a layout pass, so it is forced
  // before the height is read.
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(ListControl->gameObject());
  SetListParentHeight(height + ListControl->transform().rect().height);
}

void DialogControl::SetListParentHeight(float height) {
  if (!ListControl) return;
  if (engine::GameObject* parent = ListControl->gameObject().parent()) {
    parent->transform().SetSizeWithCurrentAnchors(1, height);
  }
}

void DialogControl::ScrollContent(float position) {
  if (!ContentText) return;
  auto* scroll = ContentText->gameObject().GetComponentInParent<engine::ui::ScrollRect>();
  if (scroll == nullptr || !scroll->isActiveAndEnabled()) return;
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(scroll->gameObject());
  // Leftover scrolling speed would carry the view away from the position set next.
  scroll->StopMovement();
  scroll->SetVerticalNormalizedPosition(position);
}

}  // namespace tess

namespace tess {

namespace {

constexpr float kScreenMargin = 80;  // kept free above and below a grown panel

// The tallest the box may become, growing about its pivot, with a margin to the panel's edges.
float TallestBox(const engine::GameObject& box, const engine::GameObject& panel) {
  const engine::Rect r = box.transform().worldRect();
  const engine::Rect screen = panel.transform().worldRect();
  const float p = box.transform().pivot().y;
  // With a screen from 0 to 1000 and a pivot of 0.5 resting at 500, each side allows (500 - 80) /
  // 0.5 = 840. With the pivot at 1 and 900, the box grows downward only and the limit is (900 -
  // 80) / 1 = 820; the tests on p also keep the divisors above zero.
  const float fixed = r.y + p * r.height;  // the pivot stays where it is
  float tallest = screen.height;
  if (p < 1) tallest = std::min(tallest, (screen.y + screen.height - kScreenMargin - fixed) / (1 - p));
  if (p > 0) tallest = std::min(tallest, (fixed - screen.y - kScreenMargin) / p);
  return tallest;
}

}  // namespace

float DialogControl::GrowContent() {
  if (!ContentText || !ListControl) return 0;
  auto* scroll = ContentText->gameObject().GetComponentInParent<engine::ui::ScrollRect>();
  engine::GameObject* box = ListControl->gameObject().parent();
  if (scroll == nullptr || box == nullptr) return 0;
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  // Taking off the growth already applied gives the view's original height, so repeated calls do
  // not add up.
  const float view = ContentText->gameObject().parent()->transform().rect().height - _content_grow;
  const float room = TallestBox(*box, gameObject()) - DefaultHeight - ListControl->transform().rect().height;
  // The inner max keeps the upper bound from falling below the lower one, which std::clamp
  // requires. A view of 300, a text of 450 and a room of 100 give a growth of 100.
  const float grow = std::clamp(ContentText->transform().rect().height - view, 0.0f, std::max(room, 0.0f));
  // Only the difference is applied: after a growth of 100, a text needing 50 gives -50, which
  // shrinks the view and moves the buttons back up.
  const float delta = grow - _content_grow;
  _content_grow = grow;
  if (delta == 0) return grow;
  // The scroll view and what holds it inside the box grow; the buttons move down.
  for (engine::GameObject* o = &scroll->gameObject(); o != nullptr && o != box; o = o->parent()) {
    o->transform().SetSizeWithCurrentAnchors(1, o->transform().rect().height + delta);
  }
  auto& list = ListControl->transform();
  list.SetAnchoredPosition({list.anchoredPosition().x, list.anchoredPosition().y - delta});
  engine::ui::LayoutRebuilder::ForceRebuildLayoutImmediate(*box);
  return grow;
}

}  // namespace tess
