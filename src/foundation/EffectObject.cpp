#include "foundation/EffectObject.h"

#include <string>

#include "foundation/DataParseTool.h"

namespace tess {

EffectObject::EffectObject(const Record& row) {
  for (int n = 1; n <= kMaxEffects; ++n) {
    const std::string number = std::to_string(n);
    const Record& key_member = row["effect_key" + number];
    if (key_member.IsNull()) break;
    int key = 0;
    DataParseTool::Parse(row, "effect_key" + number, key, 0);
    if (key <= 0) continue;
    // A missing or unreadable amount counts as 0.
    float amount = 0;
    DataParseTool::Parse(row, "effect_num" + number, amount, 0.0f);
    effects[key] = amount;
    if (!row["effect_lmt" + number].IsNull()) {
      int limit = 0;
      DataParseTool::Parse(row, "effect_lmt" + number, limit, 0);
      limits[key] = limit;
    }
  }
}

float EffectObject::GetEffect(int key) const {
  const auto it = effects.find(key);
  return it != effects.end() ? it->second : 0.0f;
}

}  // namespace tess
