#pragma once
// The device's current region name: the two-letter country code of the preferred locale
// ("zh_CN.UTF-8" gives "CN"), "" when the locale names no region.

#include <string>
#include <string_view>

namespace tess {

class DeviceRegion {
 public:
  static std::string Name();
  // The region part of a locale name; exposed for tests.
  static std::string FromLocale(std::string_view locale);
};

}  // namespace tess
