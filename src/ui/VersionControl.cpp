/*
 * Fills the panel's labels from the language table in OnInit and hands the update button's click
 * to the channel.
 */
#include "ui/VersionControl.h"

#include "config/LanguageTool.h"
#include "engine/ComponentRegistry.h"
#include "engine/ui/Actions.h"
#include "services/ChnlControl.h"

namespace tess {

ENGINE_COMPONENT(VersionControl);
ENGINE_ACTION(VersionControl, OnUpdateClick);

// Inherit adds the base form's fields; the strings are layout names and must stay as they are when
// a member is renamed.
void VersionControl::Fields(engine::FieldList<VersionControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &VersionControl::TitleText);
  f.Add("NowText", &VersionControl::NowText);
  f.Add("NewText", &VersionControl::NewText);
  f.Add("UpdateText", &VersionControl::UpdateText);
}

void VersionControl::OnInit() {
  const auto set = [](const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    // A text the layout leaves unset is skipped.
    if (auto* t = text.Get()) t->SetText(value);
  };
  set(TitleText, LanguageTool::Get("VersionTitle"));
  set(NowText, LanguageTool::Get("NowVersion") + ": ");
  set(NewText, LanguageTool::Get("NewVersion") + ": ");
  set(UpdateText, LanguageTool::Get("NowUpdate"));
}

void VersionControl::OnUpdateClick() {
  // Without a channel the click does nothing.
  if (ChnlControl* chnl = ChnlControl::Instance()) chnl->CallUpd();
}

}  // namespace tess
