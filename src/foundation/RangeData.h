#pragma once
// RangeData<T>: a ValueData kept within [Min, Max] by Change and Update (the bounds are not
// applied to the starting value or to a direct SetValue). The common body of IntData, LongData
// and FloatData.

#include <cstdint>
#include <limits>
#include <type_traits>

#include "foundation/ValueData.h"

namespace tess {

template <typename T>
class RangeData : public ValueData<T> {
 public:
  RangeData(T value, T min, T max) : ValueData<T>(value), _min(min), _max(max) {}

  T Min() const { return _min; }
  T Max() const { return _max; }
  void SetMin(T min) { _min = min; }
  void SetMax(T max) { _max = max; }

  // True when delta is 0 or the changed value stays within the bounds.
  bool Check(T delta) const {
    if (delta == T(0)) return true;
    const Wide next = Sum(this->_value, delta);
    return Wide(_min) <= next && next <= Wide(_max);
  }

  // Adds delta within the bounds and raises the change, also when the bounds kept the old value.
  void Change(T delta) {
    if (delta == T(0)) return;
    Store(Clamp(Sum(this->_value, delta)));
  }

  void Update(T value) override {
    if (value == this->_value) return;
    Store(Clamp(Wide(value)));
  }

 protected:
  // Sums are taken wide so that a large change saturates instead of wrapping around.
  using Wide = std::conditional_t<std::is_floating_point_v<T>, T,
                                  std::conditional_t<(sizeof(T) < 8), std::int64_t, long double>>;

  static Wide Sum(T value, T delta) { return Wide(value) + Wide(delta); }

  T Clamp(Wide value) const {
    if (value > Wide(_max)) value = Wide(_max);
    if (value < Wide(_min)) value = Wide(_min);
    return static_cast<T>(value);
  }

  virtual void Store(T value) {
    const T old = this->_value;
    this->_value = value;
    this->DoChangeEvent(old, value);
  }

  T _min;
  T _max;
};

}  // namespace tess
