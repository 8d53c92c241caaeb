#pragma once
// The popup: every question and notice of the game. An opener builds it after Open with chained
// calls and shows it with StartShow:
//
//   popup.Open(std::nullopt, [&] { Finish(); });
//   popup.PlaySound(form->sound).SetTitle(form->title).SetContent(text)
//        .AddButton(form->first, [&] { Accept(); popup.Close(); }).StartShow();

#include <string_view>

#include "ui/DialogControl.h"

namespace tess {

class PopupControl : public DialogBuilder<PopupControl> {
 public:
  PopupControl& SetContent(std::string_view info);
  // Sizes the popup to its buttons.
  PopupControl& StartShow();

  static void Fields(engine::FieldList<PopupControl>& f);

 protected:
  void OnOpen() override;
};

}  // namespace tess
