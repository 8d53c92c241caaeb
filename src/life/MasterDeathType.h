#pragma once

namespace tess::data {

// How the master died; 0 while alive.
enum class MasterDeathType {
  老死 = 1,
  游历 = 2,
  探险 = 3,
  夺嫡 = 4,
  造反 = 5,
  革命 = 6,
  国灭 = 7,
  殉国 = 8,
  争位 = 9,
  战死 = 10,
  自杀 = 11,
  海盗 = 12,
  山贼 = 13,
  走私 = 14,
};

}  // namespace tess::data
