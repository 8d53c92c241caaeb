#include "foundation/FloatData.h"

#include <cmath>
#include <limits>

namespace tess {

FloatData::FloatData(float value, float min, float max) : RangeData<float>(value, min, max), _intv(Truncate(value)) {}

int FloatData::Truncate(float value) {
  if (std::isnan(value)) return 0;
  if (value >= 2147483648.0f) return std::numeric_limits<int>::max();
  if (value <= -2147483648.0f) return std::numeric_limits<int>::min();
  return static_cast<int>(value);
}

void FloatData::SetValue(float value) {
  _value = value;
  _intv = Truncate(value);
}

void FloatData::Store(float value) {
  const float old = _value;
  const int old_intv = _intv;
  SetValue(value);
  DoChangeEvent(old, value);
  if (_intv != old_intv && OnIntvChange.HasListeners()) OnIntvChange(old_intv, _intv);
}

}  // namespace tess
