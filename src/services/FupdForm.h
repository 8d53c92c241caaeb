#pragma once
// The forced update form: it has no close and stays until the app is left.

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/UpdData.h"

namespace tess {

class FupdForm : public engine::Component {
 public:
  // Shows the new version when the layout has a text for it.
  engine::Ref<engine::ui::Text> VerText;
  std::optional<UpdData> data;

  void ShowData(const UpdData& record);
  void UpdClick();

  static void Fields(engine::FieldList<FupdForm>& f);
};

}  // namespace tess
