#pragma once
// The game's three contact channels: joining the players' messenger group, or copying the
// channel names. Drawn once, when the panel is first shown.

#include <string>

#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Text.h"
#include "ui/FormControl.h"
#include "ui/PopupControl.h"

namespace tess {

class ContactControl : public FormControl {
 public:
  engine::Ref<engine::ui::Text> TitleText;
  engine::Ref<engine::ui::Text> QQText;
  engine::Ref<engine::ui::Text> GZHText;
  engine::Ref<engine::ui::Text> DYHText;
  engine::Ref<engine::ui::Text> QQBtnText;
  engine::Ref<engine::ui::Text> GZHBtnText;
  engine::Ref<engine::ui::Text> DYHBtnText;
  // Left out of the layout: the popup beside the panel ("../Popup"), else the stage's.
  engine::Ref<tess::PopupControl> PopupControl;

  // The messenger group, set per build: the Android join key, the group number with the iOS join
  // key, and the join link opened inside the development editor.
  std::string AndroidKey;
  std::string GroupNumber;
  std::string IOSKey;
  std::string JoinLink;

  void OnQQClick();
  void OnGZHClick();
  void OnDYHClick();

  static void Fields(engine::FieldList<ContactControl>& f);

 protected:
  void OnInit() override;

 private:
  void ShowJumpError();
  static void Copy(const std::string& key);
};

}  // namespace tess
