#pragma once
// The player's position as the maker's server sees it. The country is the device's region
// until the server's answer arrives.

#include <string>
#include <utility>

#include "services/DeviceRegion.h"

namespace tess {

class PosData {
 public:
  const std::string& IP() const { return ip_; }
  const std::string& City() const { return city_; }
  const std::string& Area() const { return area_; }
  const std::string& Cnty() const { return cnty_; }

  void Set(std::string ip, std::string city, std::string area, std::string cnty) {
    ip_ = std::move(ip);
    city_ = std::move(city);
    area_ = std::move(area);
    cnty_ = std::move(cnty);
  }

 private:
  std::string ip_;
  std::string city_;
  std::string area_;
  std::string cnty_ = DeviceRegion::Name();
};

}  // namespace tess
