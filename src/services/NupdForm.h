#pragma once
// The optional update form: update, or close and go on.

#include <functional>
#include <optional>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/UpdData.h"

namespace tess {

class NupdForm : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> CloseBtn;
  // Shows the new version when the layout has a text for it.
  engine::Ref<engine::ui::Text> VerText;
  std::optional<UpdData> data;

  // The only action added by code to the close button.
  void SetClose(std::function<void()> action);
  void ShowData(const UpdData& record);
  void UpdClick();

  static void Fields(engine::FieldList<NupdForm>& f);
};

}  // namespace tess
