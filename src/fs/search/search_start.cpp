/*
 * Decides whether a text is worth searching and which tab locations become search roots, using
 * only its arguments.
 */
#include "fs/search/search_start.h"

#include <algorithm>

#include "base/utf8_iter.h"
#include "fs/locations/location.h"

namespace quorin::fs {

namespace {

bool is_cjk_word(char32_t c) {
  // Kana lie outside these ranges, so a single kana is still too short.
  return (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0x3400 && c <= 0x4DBF) || (c >= 0xF900 && c <= 0xFAFF) ||
         (c >= 0xAC00 && c <= 0xD7AF);
}

}  // namespace

bool search_text_long_enough(std::string_view text) {
  std::size_t count = 0;
  bool cjk = false;
  for (std::size_t pos = 0; pos < text.size();) {
    // Moves pos past the whole character, so a multi-byte one counts once.
    const char32_t c = base::next_code_point(text, pos);
    ++count;
    cjk = cjk || is_cjk_word(c);
  }
  return count >= 2 || cjk;
}

std::vector<std::string> search_roots_from(const std::vector<std::string>& tab_locations) {
  std::vector<std::string> roots;
  for (const std::string& location : tab_locations) {
    if (location.empty() || is_welcome_location(location) || is_tag_location(location) ||
        is_archive_location(location) || is_preview_location(location)) {
      continue;
    }
    // A linear search keeps the first occurrence in place, and with it the order of the tabs.
    if (std::ranges::find(roots, location) == roots.end()) roots.push_back(location);
  }
  return roots;
}

}  // namespace quorin::fs
