#pragma once
// The recommended games, in a weighted random order; games of weight 0 or less are left out.
// The list service sets the close action and shows its rows; the rows must outlive the call.

#include <functional>
#include <vector>

#include "engine/Component.h"
#include "engine/FieldList.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/ui/Button.h"
#include "services/RecData.h"

namespace tess {

class RecForm : public engine::Component {
 public:
  engine::Ref<engine::ui::Button> CloseBtn;
  engine::Ref<engine::GameObject> ListPanel;

  // The only action added by code to the close button.
  void SetClose(std::function<void()> action);
  void ShowData(const std::vector<RecData>& rows);
  // The rows in a weighted draw without replacement (uniform picks from the random source).
  static std::vector<const RecData*> DrawOrder(const std::vector<RecData>& rows);

  static void Fields(engine::FieldList<RecForm>& f);
};

}  // namespace tess
