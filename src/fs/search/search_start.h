#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// Whether a search text is worth a search: 2 or more characters, or a
// single CJK ideograph or Hangul syllable (one of them is a whole word).
bool search_text_long_enough(std::string_view text);

// The folders a search walks, from the locations of the window's tabs in
// pane order: This PC, welcome pages, tag and archive locations and the
// preview tab's location are skipped, and each folder is kept once.
std::vector<std::string> search_roots_from(const std::vector<std::string>& tab_locations);

}  // namespace quorin::fs
