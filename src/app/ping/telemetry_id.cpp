/*
 * Makes an installation identity as lowercase hex text, two digits a byte, from random bytes, or
 * from the clock when those cannot be had.
 */
#include "app/ping/telemetry_id.h"

namespace quorin::app {

TelemetryIdBytes telemetry_id_bytes_from_time(std::int64_t unix_seconds) {
  TelemetryIdBytes bytes{};
  const auto word = static_cast<std::uint64_t>(unix_seconds);
  // Lowest byte first: 0x0102 seconds gives 02, 01, then zeros. Bytes past the eighth stay zero.
  for (std::size_t i = 0; i < 8; ++i) bytes[i] = static_cast<std::uint8_t>(word >> (8 * i));
  return bytes;
}

std::string telemetry_id_text(const TelemetryIdBytes& bytes) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  text.reserve(bytes.size() * 2);
  for (const std::uint8_t byte : bytes) {
    // High half first, so 0xAF becomes "af".
    text.push_back(kDigits[byte >> 4]);
    text.push_back(kDigits[byte & 0x0F]);
  }
  return text;
}

std::string new_telemetry_id(const StartupServices& services) {
  TelemetryIdBytes bytes{};
  if (!services.random_bytes(bytes)) bytes = telemetry_id_bytes_from_time(services.unix_now());
  return telemetry_id_text(bytes);
}

}  // namespace quorin::app
