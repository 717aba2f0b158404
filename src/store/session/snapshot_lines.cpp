#include "store/session/snapshot_lines.h"

#include <algorithm>
#include <array>

#include "base/text.h"
#include "base/utf8.h"

namespace quorin::store {

namespace {

// The words of a snapshot tree that open a tab or a node.
constexpr std::array<std::string_view, 3> kTreeWords = {"T", "S", "L"};

// What stays of a line that is not text: its first word when that opens
// something, else nothing.
std::string_view opening_word_of(std::string_view line, std::string_view block_word) {
  const std::string_view word = line.substr(0, line.find_first_of(" \t"));
  if (word == block_word || std::ranges::find(kTreeWords, word) != kTreeWords.end()) return word;
  return {};
}

}  // namespace

std::vector<std::string_view> snapshot_file_lines(std::string_view text, std::string_view block_word) {
  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= text.size();) {
    const std::size_t end = std::min(text.find('\n', start), text.size());
    std::string_view line = base::trim(text.substr(start, end - start));
    start = end + 1;
    if (!base::is_valid_utf8(line)) line = opening_word_of(line, block_word);
    if (!line.empty() && !line.starts_with('#')) lines.push_back(line);
  }
  return lines;
}

}  // namespace quorin::store
