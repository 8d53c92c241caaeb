#pragma once

namespace tess::data {

// Whose property a property key names: key = kind * 1000 + property.
enum class PropKind { Master = 0, Family = 1, Force = 2 };

// Bases of the key ranges.
enum class SpecialValue {
  万分比 = 10000,
  学习起始 = 100,
  探究起始 = 200,
  产业起始 = 300,
  记忆起始 = 400,
  家族起始 = 1000,
  势力起始 = 2000,
};

struct PropKey {
  static constexpr int KindOf(int key) { return key / 1000; }
  static constexpr int PropOf(int key) { return key % 1000; }
  static constexpr int Make(PropKind kind, int prop) {
    return static_cast<int>(kind) * 1000 + prop;
  }
};

}  // namespace tess::data
