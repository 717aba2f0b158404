#pragma once

#include <cstdint>
#include <string>

namespace quorin::fs {

// "512 B", "1.5 KB", "3.2 GB": below 1024 bytes in whole bytes, else one
// decimal in the largest binary unit the size reaches (KB, MB, GB, TB).
std::string format_byte_size(std::uint64_t bytes);

// "999", "1.3k", "2.0m": up to 999 plainly, else one decimal and k, m, b or t
// (1000-based), never reading 1000.0 of a unit.
std::string format_count_short(std::uint64_t n);

// The digits with "," between groups of three: 1234567 gives "1,234,567".
std::string format_grouped_count(std::uint64_t n);

}  // namespace quorin::fs
