#include "store/cut_tail.h"

#include <string_view>

#include "base/utf8.h"

namespace quorin::store {

std::optional<std::string> utf8_text_without_cut_tail(std::string bytes) {
  if (base::is_valid_utf8(bytes)) return bytes;
  if (bytes.ends_with('\n')) return std::nullopt;
  const std::size_t last_feed = bytes.rfind('\n');
  const std::size_t kept = last_feed == std::string::npos ? 0 : last_feed + 1;
  if (!base::is_valid_utf8(std::string_view(bytes).substr(0, kept))) return std::nullopt;
  bytes.resize(kept);
  return bytes;
}

std::string utf8_lines_only(std::string_view bytes, std::vector<std::size_t>* dropped) {
  if (base::is_valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  std::size_t number = 1;
  for (std::size_t start = 0; start < bytes.size(); ++number) {
    const std::size_t feed = bytes.find('\n', start);
    const std::size_t end = feed == std::string_view::npos ? bytes.size() : feed + 1;
    const std::string_view line = bytes.substr(start, end - start);
    start = end;
    if (base::is_valid_utf8(line)) {
      out += line;
      continue;
    }
    const std::size_t first = line.find_first_not_of(" \t");
    const bool comment = first != std::string_view::npos && line[first] == '#';
    if (!comment && dropped != nullptr) dropped->push_back(number);
    if (feed != std::string_view::npos) out += '\n';  // keeps the other lines' numbers
  }
  return out;
}

}  // namespace quorin::store
