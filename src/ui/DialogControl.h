#pragma once
// What the popup and the story panel share: a title, an optional icon and close button, and a
// list of button rows filled one by one from "Prefab/PopupItem". Every open starts with no
// buttons. A button never closes its panel by itself: its action decides. Texts handed in are
// language keys or ready texts and pass through LanguageTool.Get.
//
// DialogBuilder<Self> gives the chained form (popup.SetTitle(t).AddButton(...).StartShow()).

#include <functional>
#include <string>
#include <string_view>

#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/ListControl.h"

namespace tess {

class DialogControl : public FormControl {
 public:
  static constexpr std::string_view kButtonTemplate = "Prefab/PopupItem";

  float DefaultHeight = 0;  // the panel's height without its button list
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> ContentText;
  engine::Ref<engine::ui::Image> IconImage;
  engine::Ref<engine::GameObject> CloseButton;
  engine::Ref<tess::ListControl> ListControl;

  void PlaySound(const std::string& sound);
  void SetTitle(std::string_view info);
  // The icon sprite "Sprite/" + icon, shown.
  void ShowIcon(std::string_view icon);
  void ShowClose();
  void AddButton(std::string_view name, std::function<void()> call);
  // desc is the button's second line (a cost or an advert hint).
  void AddButton(std::string_view name, std::string_view desc, std::function<void()> call);
  int ButtonCount() const { return _button_index; }

  static void Fields(engine::FieldList<DialogControl>& f);

 protected:
  // Hides the buttons, the close button and the icon; the title stays until set again.
  void ResetDialog();
  // Height of the list's parent = height + the button list's height, laid out now.
  void FitButtons(float height);
  void SetListParentHeight(float height);
  // When the content sits in a scroll view: lays it out and shows its top (1) or bottom (0).
  void ScrollContent(float position);
  // A content taller than its scroll view makes the view taller, and the buttons move down with
  // it, as far as the screen has room for the panel and its buttons; returns how much taller the
  // panel must be. Undone by the next call, so every text is measured from the layout's height.
  float GrowContent();

  int _button_index = 0;
  float _content_grow = 0;
};

template <class Self>
class DialogBuilder : public DialogControl {
 public:
  Self& PlaySound(const std::string& sound) { DialogControl::PlaySound(sound); return self(); }
  Self& SetTitle(std::string_view info) { DialogControl::SetTitle(info); return self(); }
  Self& ShowIcon(std::string_view icon) { DialogControl::ShowIcon(icon); return self(); }
  Self& ShowClose() { DialogControl::ShowClose(); return self(); }
  Self& AddButton(std::string_view name, std::function<void()> call) {
    DialogControl::AddButton(name, std::move(call));
    return self();
  }
  Self& AddButton(std::string_view name, std::string_view desc, std::function<void()> call) {
    DialogControl::AddButton(name, desc, std::move(call));
    return self();
  }

 private:
  Self& self() { return static_cast<Self&>(*this); }
};

}  // namespace tess
