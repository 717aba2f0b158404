/*
 * Turns version texts into three numbers and compares them as tuples, so the first differing
 * number decides and "0.10.0" is newer than "0.9.5". Suffixes are cut before comparing, which
 * makes "1.2.0-beta" equal to "1.2.0".
 */
#include "base/version_compare.h"

#include <array>
#include <charconv>

#include "base/text.h"

namespace quorin::base {

std::string_view bare_version(std::string_view text) {
  text = trim(text);
  if (text.starts_with('v')) text.remove_prefix(1);
  return text;
}

VersionTriple parse_version(std::string_view text) {
  text = bare_version(text);
  text = text.substr(0, text.find_first_of("-+"));
  std::array<std::uint64_t, 3> parts{};
  for (std::uint64_t& part : parts) {
    const std::size_t dot = text.find('.');
    const std::string_view piece = text.substr(0, dot);
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), value);
    // A piece must be digits throughout and fit 64 bits, or it stays 0: "1.2rc.3" gives (1, 0, 3).
    if (error == std::errc() && end == piece.data() + piece.size()) part = value;
    if (dot == std::string_view::npos) break;
    text.remove_prefix(dot + 1);
  }
  return {parts[0], parts[1], parts[2]};
}

bool version_is_newer(std::string_view a, std::string_view b) { return parse_version(a) > parse_version(b); }

}  // namespace quorin::base
