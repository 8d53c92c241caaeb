#pragma once

namespace tess::data {

// The three fixed sign ids.
enum class MasterSignType { 皇子 = 501, 太子 = 502, 皇帝 = 503 };

}  // namespace tess::data
