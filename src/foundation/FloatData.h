#pragma once
// FloatData: a bounded observable float with its whole part, Intv (truncated toward zero), which
// raises OnIntvChange(old, new) when a stored value moves it.

#include "foundation/RangeData.h"

namespace tess {

class FloatData : public RangeData<float> {
 public:
  FloatData(float value, float min, float max);

  int Intv() const { return _intv; }
  void SetValue(float value) override;

  ChangeEvent<int> OnIntvChange;

 protected:
  void Store(float value) override;

 private:
  static int Truncate(float value);

  int _intv;
};

}  // namespace tess
