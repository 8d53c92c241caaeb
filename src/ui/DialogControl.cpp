#include "ui/DialogControl.h"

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
  scroll->StopMovement();
  scroll->SetVerticalNormalizedPosition(position);
}

}  // namespace tess
