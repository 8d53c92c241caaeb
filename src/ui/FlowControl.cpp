#include "ui/FlowControl.h"

#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(FlowControl);

namespace {
constexpr const char* kRevealStep = "ShowAnimal";
}

void FlowControl::Fields(engine::FieldList<FlowControl>& f) {
  f.Inherit<DialogControl>();
  f.Add("ShowInter", &FlowControl::ShowInter);
}

void FlowControl::OnOpen() {
  if (ContentText) ContentText->SetText("");
  _show_queue.clear();
  ResetDialog();
}

void FlowControl::OnHide() { _show_queue.clear(); }

FlowControl& FlowControl::AddContent(std::string_view info) {
  _show_queue.push_back(LanguageTool::Get(info));
  return *this;
}

FlowControl& FlowControl::AddContent(const std::vector<std::string>& infos) {
  for (const std::string& info : infos) AddContent(info);
  return *this;
}

FlowControl& FlowControl::StartShow() {
  // A reveal left over from an earlier open would take this story's lines at twice the pace and
  // bring the buttons early: one reveal at a time.
  CancelInvoke(kRevealStep);
  SetListParentHeight(DefaultHeight - 10 + GrowContent());
  ShowAnimal();
  return *this;
}

void FlowControl::ShowAnimal() {
  if (_show_queue.empty()) {
    FitButtons(DefaultHeight + GrowContent());
    return;
  }
  const std::string line = std::move(_show_queue.front());
  _show_queue.pop_front();
  if (ContentText) ContentText->SetText(ContentText->text() + line + "\n");
  // The box grows with the story while the screen has room; past that the newest line stays in
  // sight.
  SetListParentHeight(DefaultHeight - 10 + GrowContent());
  ScrollContent(0);
  Invoke(kRevealStep, ShowInter, [this] { ShowAnimal(); });
}

}  // namespace tess
