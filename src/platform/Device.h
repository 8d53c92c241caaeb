#pragma once
// Facts about the device the game runs on, read from the OS.

#include <string>
#include <vector>

namespace platform {

enum class AddressFamily { IPv4, IPv6 };

struct InterfaceAddress {
  std::string interfaceName;
  AddressFamily family = AddressFamily::IPv4;
  std::string address;  // text form, e.g. "192.168.1.4" or "fe80::1"
};

class Device {
 public:
  // `bytes` random bytes from the OS's secure generator, as lower-case hex.
  static std::string SecureRandomHex(int bytes);
  // Unicast addresses, grouped by interface in the order the OS lists interfaces, each
  // interface's addresses in the OS's order.
  static std::vector<InterfaceAddress> UnicastAddresses();
  // The local time zone's current offset from UTC, in seconds east.
  static long UtcOffsetSeconds();
};

}  // namespace platform
