#include "fs/rows/size_texts.h"

#include <fmt/format.h>

namespace quorin::fs {

namespace {

// One decimal, rounded to the nearest tenth of the double's exact value
// (an exact half goes to the even tenth).
std::string one_decimal(double value, const char* unit) { return fmt::format("{:.1f}{}", value, unit); }

}  // namespace

std::string format_byte_size(std::uint64_t bytes) {
  if (bytes < 1024) return fmt::format("{} B", bytes);
  const double n = static_cast<double>(bytes);
  // The unit is picked from the exact byte count before rounding, so
  // 1,048,575 bytes read 1024.0 KB.
  if (bytes < (1ULL << 20)) return one_decimal(n / 1024.0, " KB");
  if (bytes < (1ULL << 30)) return one_decimal(n / 1048576.0, " MB");
  if (bytes < (1ULL << 40)) return one_decimal(n / 1073741824.0, " GB");
  return one_decimal(n / 1099511627776.0, " TB");
}

std::string format_count_short(std::uint64_t n) {
  if (n <= 999) return fmt::format("{}", n);
  // 999.95 and not 1000: from there the tenth would round up to 1000.0.
  constexpr double kLimit = 999.95;
  const double v = static_cast<double>(n);
  if (v / 1e3 < kLimit) return one_decimal(v / 1e3, "k");
  if (v / 1e6 < kLimit) return one_decimal(v / 1e6, "m");
  if (v / 1e9 < kLimit) return one_decimal(v / 1e9, "b");
  return one_decimal(v / 1e12, "t");
}

std::string format_grouped_count(std::uint64_t n) {
  const std::string digits = fmt::format("{}", n);
  std::string out;
  out.reserve(digits.size() + digits.size() / 3);
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += ',';
    out += digits[i];
  }
  return out;
}

}  // namespace quorin::fs
