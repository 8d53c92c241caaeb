#pragma once
// The credits: one row per contributor, from the maker's server.
// The list service sets the close action and shows its rows; the rows must outlive the call.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/CredData.h"

namespace tess {

class CredForm : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> CloseBtn;
  engine::Ref<engine::GameObject> ListPanel;

  // The only action added by code to the close button.
  void SetClose(std::function<void()> action);
  void ShowData(const std::vector<CredData>& rows);

  static void Fields(engine::FieldList<CredForm>& f);
};

}  // namespace tess
