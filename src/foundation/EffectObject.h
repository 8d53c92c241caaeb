#pragma once
// EffectObject: a configuration row of up to seven numbered effects ("effect_key1",
// "effect_num1", "effect_lmt1", ...), read until the first number without a key.

#include <tsl/ordered_map.h>

#include "foundation/Record.h"

namespace tess {

class EffectObject {
 public:
  static constexpr int kMaxEffects = 7;

  EffectObject() = default;
  explicit EffectObject(const Record& row);

  // The amount of an effect key, 0 when the row has none.
  float GetEffect(int key) const;

  tsl::ordered_map<int, float> effects;
  tsl::ordered_map<int, int> limits;
};

}  // namespace tess
