#include "platform/Device.h"

#include <arpa/inet.h>
#include <ifaddrs.h>
#include <netinet/in.h>
#include <openssl/rand.h>

#include <algorithm>
#include <ctime>
#include <memory>
#include <stdexcept>

namespace platform {

namespace {

struct IfaddrsFree {
  void operator()(ifaddrs* list) const { freeifaddrs(list); }
};

bool ReadAddress(const sockaddr* addr, InterfaceAddress& out) {
  char text[INET6_ADDRSTRLEN] = {};
  if (addr->sa_family == AF_INET) {
    const auto* in = reinterpret_cast<const sockaddr_in*>(addr);
    if (IN_MULTICAST(ntohl(in->sin_addr.s_addr))) return false;
    if (!inet_ntop(AF_INET, &in->sin_addr, text, sizeof text)) return false;
    out.family = AddressFamily::IPv4;
  } else if (addr->sa_family == AF_INET6) {
    const auto* in6 = reinterpret_cast<const sockaddr_in6*>(addr);
    if (IN6_IS_ADDR_MULTICAST(&in6->sin6_addr)) return false;
    if (!inet_ntop(AF_INET6, &in6->sin6_addr, text, sizeof text)) return false;
    out.family = AddressFamily::IPv6;
  } else {
    return false;
  }
  out.address = text;
  return true;
}

}  // namespace

std::string Device::SecureRandomHex(int bytes) {
  std::string raw(static_cast<std::size_t>(std::max(bytes, 0)), '\0');
  if (RAND_bytes(reinterpret_cast<unsigned char*>(raw.data()), static_cast<int>(raw.size())) != 1) {
    throw std::runtime_error("the secure random generator failed");
  }
  static constexpr char kHex[] = "0123456789abcdef";
  std::string out;
  out.reserve(2 * raw.size());
  for (const unsigned char c : raw) {
    out.push_back(kHex[c >> 4]);
    out.push_back(kHex[c & 0x0f]);
  }
  return out;
}

std::vector<InterfaceAddress> Device::UnicastAddresses() {
  ifaddrs* raw = nullptr;
  if (getifaddrs(&raw) != 0) return {};
  const std::unique_ptr<ifaddrs, IfaddrsFree> list(raw);
  std::vector<std::string> order;
  std::vector<InterfaceAddress> found;
  for (const ifaddrs* it = raw; it; it = it->ifa_next) {
    if (!it->ifa_name) continue;
    if (std::find(order.begin(), order.end(), it->ifa_name) == order.end()) {
      order.emplace_back(it->ifa_name);
    }
    InterfaceAddress entry;
    if (!it->ifa_addr || !ReadAddress(it->ifa_addr, entry)) continue;
    entry.interfaceName = it->ifa_name;
    found.push_back(std::move(entry));
  }
  // The OS lists addresses by family; regroup them by interface, keeping their order.
  std::stable_sort(found.begin(), found.end(), [&](const auto& a, const auto& b) {
    const auto rank = [&](const std::string& name) {
      return std::find(order.begin(), order.end(), name) - order.begin();
    };
    return rank(a.interfaceName) < rank(b.interfaceName);
  });
  return found;
}

long Device::UtcOffsetSeconds() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  if (!localtime_r(&now, &local)) return 0;
  return local.tm_gmtoff;
}

}  // namespace platform
