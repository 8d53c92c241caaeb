#pragma once

namespace tess::data {

// 0 or less shows as female.
enum class SexType { 男 = 1, 女 = 0 };

}  // namespace tess::data
