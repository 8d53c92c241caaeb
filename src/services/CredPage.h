#pragma once
// One credits row: a name and a value to copy; the open button only when the row has an address.

#include <optional>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "services/CredData.h"

namespace tess {

class CredPage : public engine::Component {
 public:
  engine::Ref<engine::ui::Text> NameText;
  engine::Ref<engine::ui::Text> ValText;
  engine::Ref<engine::GameObject> SeekObj;
  std::optional<CredData> data;

  void Init(const CredData& row);
  void SeekClick();
  void CopyClick();

  static void Fields(engine::FieldList<CredPage>& f);
};

}  // namespace tess
