#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace quorin::testing {

// A binary property list of the given encoded objects (marker byte and
// data, references one byte each), its offset table of one-byte entries and
// its trailer naming `top`.
inline std::string plist_bytes(const std::vector<std::string>& objects, std::uint64_t top = 0) {
  std::string out = "bplist00";
  std::string table;
  for (const std::string& object : objects) {
    table.push_back(static_cast<char>(out.size()));
    out += object;
  }
  const std::uint64_t table_at = out.size();
  out += table;
  const auto u64 = [&out](std::uint64_t v) {
    for (int shift = 56; shift >= 0; shift -= 8) out.push_back(static_cast<char>((v >> shift) & 0xFFU));
  };
  out.append(6, '\0');
  out.push_back(1);  // offset-table entry size
  out.push_back(1);  // reference size
  u64(objects.size());
  u64(top);
  u64(table_at);
  return out;
}

// An ASCII string object.
inline std::string plist_ascii(const std::string& text) {
  return std::string(1, static_cast<char>(0x50 | text.size())) + text;
}

}  // namespace quorin::testing
