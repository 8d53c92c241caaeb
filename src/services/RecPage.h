#pragma once
// One recommended game: its name and description; the download button opens its page.

#include <optional>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/RecData.h"

namespace tess {

class RecPage : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> NameText;
  engine::Ref<engine::ui::Text> DescText;
  engine::Ref<engine::ui::Image> IconImage;
  std::optional<RecData> data;

  void Init(const RecData& row);
  void DownClick();

  static void Fields(engine::FieldList<RecPage>& f);
};

}  // namespace tess
