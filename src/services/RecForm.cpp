#include "services/RecForm.h"

#include <algorithm>
#include <climits>

#include "engine/ComponentRegistry.h"
#include "foundation/CommonTool.h"

namespace tess {

ENGINE_COMPONENT(RecForm);

std::vector<const RecData*> RecForm::DrawOrder(const std::vector<RecData>& rows) {
  std::vector<const RecData*> candidates;
  long long total = 0;
  for (const RecData& row : rows) {
    if (row.Prio() <= 0) continue;
    candidates.push_back(&row);
    total += row.Prio();
  }
  std::vector<const RecData*> order;
  while (total > 0 && !candidates.empty()) {
    // A sum of huge weights may pass INT_MAX; the draw then favours the earlier rows a little.
    long long r = CommonTool::Random(0, static_cast<int>(std::min<long long>(total, INT_MAX)));
    auto it = candidates.begin();
    while (it + 1 != candidates.end() && r >= (*it)->Prio()) {
      r -= (*it)->Prio();
      ++it;
    }
    total -= (*it)->Prio();
    order.push_back(*it);
    candidates.erase(it);
  }
  return order;
}

}  // namespace tess
