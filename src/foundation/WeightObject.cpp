#include "foundation/WeightObject.h"

#include <cstdint>
#include <limits>

#include "foundation/DataParseTool.h"

namespace tess {

WeightObject::WeightObject(const Record& row) {
  DataParseTool::Parse(row, "weight", weights);
  std::int64_t sum = 0;
  for (const int weight : weights) sum += weight;
  // Summed wide and saturated, so a table of huge weights cannot wrap to a negative total.
  if (sum > std::numeric_limits<int>::max()) sum = std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) sum = std::numeric_limits<int>::min();
  total_weight = static_cast<int>(sum);
}

}  // namespace tess
