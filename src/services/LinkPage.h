#pragma once
// One row of the link list: a name and a key to copy; the jump button only when the row names an app page.

#include <optional>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/LinkData.h"

namespace tess {

class LinkPage : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> NameText;
  engine::Ref<engine::ui::Text> KeyText;
  engine::Ref<engine::ui::Image> IconImage;
  engine::Ref<engine::GameObject> JumpObj;
  std::optional<LinkData> data;

  void Init(const LinkData& row);
  void JumpClick();
  void CopyClick();

  static void Fields(engine::FieldList<LinkPage>& f);
};

}  // namespace tess
