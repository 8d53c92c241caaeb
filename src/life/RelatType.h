#pragma once

namespace tess::data {

// A family member's relation to the master.
enum class RelatType {
  父 = 1,
  母 = 2,
  妻 = 3,
  妾 = 4,
  兄 = 5,
  弟 = 6,
  姐 = 7,
  妹 = 8,
  子 = 9,
  女 = 10,
  儿媳 = 11,
  女婿 = 12,
  孙子 = 13,
  孙女 = 14,
  孙媳 = 15,
  孙婿 = 16,
};

}  // namespace tess::data
