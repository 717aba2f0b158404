/*
 * Checks new_telemetry_id against a fixed clock and a predictable random source, so each expected
 * id is an exact string.
 */
#include "app/ping/telemetry_id.h"

#include <algorithm>

#include <gtest/gtest.h>

namespace quorin::app {
namespace {

StartupServices services_with(bool random_works, std::int64_t now) {
  StartupServices services;
  services.unix_now = [now] { return now; };
  services.random_bytes = [random_works](std::span<std::uint8_t> bytes) {
    if (!random_works) return false;
    // Sixteen bytes run from 0xF0 to 0xFF, so a swapped byte or an upper-case digit shows in the
    // id.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(0xF0 + i);
    return true;
  };
  return services;
}

TEST(TelemetryId, IsThirtyTwoLowerCaseHexDigitsOfTheRandomBytes) {
  const std::string id = new_telemetry_id(services_with(true, 5));
  EXPECT_EQ(id, "f0f1f2f3f4f5f6f7f8f9fafbfcfdfeff");
}

TEST(TelemetryId, FallsBackToTheTimeWhenTheRandomSourceFails) {
  // The time's eight bytes come lowest first, 08 down to 01, and zeros fill the other eight.
  EXPECT_EQ(new_telemetry_id(services_with(false, 0x0102030405060708)), "08070605040302010000000000000000");
  EXPECT_EQ(new_telemetry_id(services_with(false, 0)), std::string(32, '0'));
}

}  // namespace
}  // namespace quorin::app
