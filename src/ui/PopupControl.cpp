#include "ui/PopupControl.h"

#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"

namespace tess {

ENGINE_COMPONENT(PopupControl);

void PopupControl::Fields(engine::FieldList<PopupControl>& f) { f.Inherit<DialogControl>(); }

void PopupControl::OnOpen() { ResetDialog(); }

PopupControl& PopupControl::SetContent(std::string_view info) {
  if (ContentText) ContentText->SetText(LanguageTool::Get(info));
  ScrollContent(1);  // a long text is read from its start, whatever the last popup left
  return *this;
}

PopupControl& PopupControl::StartShow() {
  FitButtons(DefaultHeight + GrowContent());
  return *this;
}

}  // namespace tess
