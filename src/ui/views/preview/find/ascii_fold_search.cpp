#include "ui/views/preview/find/ascii_fold_search.h"

#include <cstdint>
#include <cstring>

namespace quorin::ui {

namespace {

char fold_ascii_byte(char ch) { return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch; }

}  // namespace

// Eight bytes at a time: this runs over every line of a text preview.
bool is_ascii_text(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    if ((word & kHighBits) != 0) return false;
  }
  for (; i < text.size(); ++i) {
    if (static_cast<unsigned char>(text[i]) >= 0x80) return false;
  }
  return true;
}

std::size_t find_folded_ascii_from(std::string_view line, std::string_view lower_needle, std::size_t from) {
  const char first = lower_needle[0];
  const char first_upper = first >= 'a' && first <= 'z' ? static_cast<char>(first - 'a' + 'A') : first;
  std::size_t pos = from;
  while (pos + lower_needle.size() <= line.size()) {
    // The next place either case of the first character stands, found by
    // the library's fast byte search rather than one byte at a time.
    const std::size_t room = line.size() - lower_needle.size() + 1 - pos;
    const auto* lower = static_cast<const char*>(std::memchr(line.data() + pos, first, room));
    const std::size_t lower_room = lower == nullptr ? room : static_cast<std::size_t>(lower - (line.data() + pos));
    const auto* upper = first_upper == first
                            ? nullptr
                            : static_cast<const char*>(std::memchr(line.data() + pos, first_upper, lower_room));
    const char* hit = upper != nullptr ? upper : lower;
    if (hit == nullptr) return std::string_view::npos;
    pos = static_cast<std::size_t>(hit - line.data());
    std::size_t k = 1;
    while (k < lower_needle.size() && fold_ascii_byte(line[pos + k]) == lower_needle[k]) ++k;
    if (k == lower_needle.size()) return pos;
    ++pos;
  }
  return std::string_view::npos;
}

std::size_t find_bytes_from(std::string_view line, std::string_view needle, std::size_t from) {
  std::size_t pos = from;
  while (pos + needle.size() <= line.size()) {
    const std::size_t room = line.size() - needle.size() + 1 - pos;
    const auto* hit = static_cast<const char*>(std::memchr(line.data() + pos, needle[0], room));
    if (hit == nullptr) return std::string_view::npos;
    pos = static_cast<std::size_t>(hit - line.data());
    if (std::memcmp(hit + 1, needle.data() + 1, needle.size() - 1) == 0) return pos;
    ++pos;
  }
  return std::string_view::npos;
}

}  // namespace quorin::ui
