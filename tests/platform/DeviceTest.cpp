/*
 * Checks Device's answers by properties that hold on any host, since random bytes, network
 * interfaces and the time zone differ from one machine to the next.
 */
#include "platform/Device.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

namespace {

using platform::AddressFamily;
using platform::Device;

TEST(Device, SecureRandomHexIsFreshLowerCaseHex) {
  // 16 random bytes make 32 hex digits, two per byte.
  const std::string a = Device::SecureRandomHex(16);
  const std::string b = Device::SecureRandomHex(16);
  EXPECT_EQ(a.size(), 32u);
  EXPECT_NE(a, b);
  EXPECT_EQ(a.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(Device, UnicastAddressesParseInTheirFamily) {
  // A host that reports no address passes, as the loop then checks nothing.
  for (const auto& entry : Device::UnicastAddresses()) {
    unsigned char buffer[16];
    const int family = entry.family == AddressFamily::IPv4 ? AF_INET : AF_INET6;
    EXPECT_EQ(inet_pton(family, entry.address.c_str(), buffer), 1) << entry.address;
    EXPECT_FALSE(entry.interfaceName.empty());
  }
}

TEST(Device, UtcOffsetIsWithinTheWorldsZones) {
  const long offset = Device::UtcOffsetSeconds();
  // The bounds are UTC-12 and UTC+14, that is -43200 to 50400 seconds.
  EXPECT_GE(offset, -12 * 3600);
  EXPECT_LE(offset, 14 * 3600);
}

}  // namespace
