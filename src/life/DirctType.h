#pragma once

namespace tess::data {

// Career direction: Post / 10000.
enum class DirctType { 无 = 0, 政 = 4, 军 = 5 };

}  // namespace tess::data
