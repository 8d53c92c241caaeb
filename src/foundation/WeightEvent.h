#pragma once
// The weight of one item in a weighted pick. A weight of 0 or less means the item never wins.

#include <functional>

namespace tess {

template <typename T>
using WeightEvent = std::function<int(const T& item)>;

}  // namespace tess
