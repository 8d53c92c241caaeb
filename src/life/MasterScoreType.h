#pragma once
// Score kinds of a finished life: the keys of ResultData's points per kind.

namespace tess::data {

enum class MasterScoreType {
  金钱 = 1,  // money
  名誉 = 2,  // repute
  声望 = 3,  // impact
  身份 = 4,  // sign
  职位 = 5,  // post (career level)
  学习 = 6,  // studies
  产业 = 7,  // estates
  记忆 = 8,  // memories
};

// Whether a configured kind is one of the score kinds above.
constexpr bool IsMasterScoreType(int kind) { return kind >= 1 && kind <= 8; }

}  // namespace tess::data
