#pragma once
// The outcome of an advert request and its callback, called at most once. A reward is granted
// only on Reward.

#include <functional>

namespace tess {

enum class AdvertCode { None = 1, Error = 2, Close = 3, Banner = 4, Insert = 5, Reward = 6, Native = 7 };

using AdCallback = std::function<void(AdvertCode)>;

}  // namespace tess
