#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "app/startup/startup_services.h"

namespace quorin::app {

using TelemetryIdBytes = std::array<std::uint8_t, 16>;

// The identity's bytes when the random source fails: the time in seconds as
// a little-endian 64-bit number, then eight zeros.
TelemetryIdBytes telemetry_id_bytes_from_time(std::int64_t unix_seconds);

// 32 lower-case hexadecimal digits, two per byte in order.
std::string telemetry_id_text(const TelemetryIdBytes& bytes);

// A new installation identity from the random source, or from the clock
// when that fails.
std::string new_telemetry_id(const StartupServices& services);

}  // namespace quorin::app
