#pragma once
// The recommended games, in a weighted random order; games of weight 0 or less are left out.

#include <vector>

#include "engine/FieldList.h"
#include "services/ListForm.h"
#include "services/RecPage.h"
#include "services/RecData.h"

namespace tess {

class RecForm : public ListForm<RecData, RecPage> {
 public:
  // The rows in a weighted draw without replacement (uniform picks from the random source).
  static std::vector<const RecData*> DrawOrder(const std::vector<RecData>& rows);

  static void Fields(engine::FieldList<RecForm>& f) { f.Inherit<ListForm>(); }

 protected:
  std::vector<const RecData*> Order(const std::vector<RecData>& rows) const override { return DrawOrder(rows); }
};

}  // namespace tess
