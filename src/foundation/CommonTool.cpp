/*
 * Implements the plain rolls on the shared RandomSource and the packing of dates into one int.
 */
#include "foundation/CommonTool.h"

namespace tess {

int CommonTool::Random(int min, int max) {
  return static_cast<int>(RandomSource::Instance().Next(min, max));
}

float CommonTool::Random(float min, float max) { return RandomSource::Instance().NextFloat(min, max); }

std::int64_t CommonTool::Roll(std::int64_t sum) {
  if (sum <= std::numeric_limits<int>::max()) return Random(0, static_cast<int>(sum));
  return RandomSource::Instance().Next(0, sum);
}

// Packed in 64 bits and narrowed, so absurd years wrap instead of overflowing.
int CommonTool::TimeToInt(int year, int month, int day) {
  return static_cast<int>(std::int64_t{year} * 10000 + std::int64_t{month} * 100 + day);
}

void CommonTool::IntToTime(int time, int& year, int& month, int& day) {
  // Peels off two digits at a time: 10240307 gives day 7, then 102403 % 100 = month 3, then year
  // 1024.
  day = time % 100;
  month = time / 100 % 100;
  year = time / 10000 % 10000;
}

}  // namespace tess
