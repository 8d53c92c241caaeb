/*
 * Shows three contact channels and serves their buttons. The texts are filled once on
 * initialisation. The group button tries the way of joining that fits the platform and falls back
 * to a popup when no attempt succeeded, while the other two buttons copy a channel name. The
 * popup's button goes through the same copy helper, so each copy ends in a toast telling whether
 * it worked.
 */
#include "screens/ContactControl.h"

#include <string>

#include "config/ConfManager.h"
#include "config/FormInfo.h"
#include "engine/ComponentRegistry.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Actions.h"
#include "foundation/PlatformTool.h"
#include "platform/Browser.h"
#include "screens/PanelTool.h"
#include "services/PlatGeneric.h"

namespace tess {

ENGINE_COMPONENT(ContactControl);
ENGINE_ACTION(ContactControl, OnQQClick);
ENGINE_ACTION(ContactControl, OnGZHClick);
ENGINE_ACTION(ContactControl, OnDYHClick);

void ContactControl::Fields(engine::FieldList<ContactControl>& f) {
  f.Inherit<FormControl>();
  f.Add("TitleText", &ContactControl::TitleText);
  f.Add("QQText", &ContactControl::QQText);
  f.Add("GZHText", &ContactControl::GZHText);
  f.Add("DYHText", &ContactControl::DYHText);
  f.Add("QQBtnText", &ContactControl::QQBtnText);
  f.Add("GZHBtnText", &ContactControl::GZHBtnText);
  f.Add("DYHBtnText", &ContactControl::DYHBtnText);
  f.Add("PopupControl", &ContactControl::PopupControl);
  f.Add("AndroidKey", &ContactControl::AndroidKey);
  f.Add("GroupNumber", &ContactControl::GroupNumber);
  f.Add("IOSKey", &ContactControl::IOSKey);
  f.Add("JoinLink", &ContactControl::JoinLink);
}

void ContactControl::OnInit() {
  // Skips a text that the layout leaves unset, so the calls below need no checks of their own.
  const auto set = [](const engine::Ref<engine::ui::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
  };
  set(TitleText, PanelTool::Text("ContactTitle"));
  set(QQText, PanelTool::Line(PanelTool::Text("QQGroupDesc"), PanelTool::Text("QQGroupValue")));
  set(GZHText, PanelTool::Line(PanelTool::Text("WXNumberDesc"), PanelTool::Text("WXNumberValue")));
  set(DYHText, PanelTool::Line(PanelTool::Text("DYNumberDesc"), PanelTool::Text("DYNumberValue")));
  set(QQBtnText, PanelTool::Text("JumpDesc"));
  set(GZHBtnText, PanelTool::Text("CopyDesc"));
  set(DYHBtnText, PanelTool::Text("CopyDesc"));
}

void ContactControl::OnQQClick() {
  // The platform is decided at compile time. The editor returns after opening the link, whereas a
  // build that is neither editor, Android nor iOS goes straight to the error popup.
  if constexpr (PlatformTool::IsEditor) {
    platform::Browser::Instance().Open(JoinLink);
    return;
  }
  if constexpr (PlatformTool::IsAndroid) {
    // An unset key skips the attempt, and only a successful join returns; either failure falls
    // through to the popup.
    if (!AndroidKey.empty() && PlatGeneric::JoinQQ(AndroidKey, "")) return;
  }
  if constexpr (PlatformTool::IsIOS) {
    // Here the group number comes first and the key second, unlike the Android call, which passes
    // its join key first.
    if (!GroupNumber.empty() && PlatGeneric::JoinQQ(GroupNumber, IOSKey)) return;
  }
  ShowJumpError();
}

void ContactControl::ShowJumpError() {
  auto* popup = PanelTool::Popup(*this, PopupControl);
  const auto form = ConfManager::Instance().FindForm("QQJumpError");
  // Title, text and button label all come from this row, so without it nothing is opened.
  if (!form) return;
  if (popup == nullptr) {
    engine::Log::Error("contact: no popup to show \"QQJumpError\" in");
    return;
  }
  popup->Open();
  popup->SetTitle(form->title)
      .SetContent(form->content)
      .AddButton(form->first, [popup] {
        Copy("QQGroupValue");
        popup->Close();
      })
      .StartShow();
}

void ContactControl::OnGZHClick() { Copy("WXNumberValue"); }

void ContactControl::OnDYHClick() { Copy("DYNumberValue"); }

// Takes the key of a configured text, not the text itself: "WXNumberValue" is looked up first and
// its value is what gets copied.
void ContactControl::Copy(const std::string& key) {
  // A copy that did not happen must not be confirmed.
  const bool copied = PlatGeneric::CopyText(PanelTool::Text(key));
  PanelTool::Toast(PanelTool::Text(copied ? "CopySuccess" : "CopyFailed"));
}

}  // namespace tess
