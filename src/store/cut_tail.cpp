/*
 * Splits store text at line feeds and judges it by UTF-8 validity. Each function tests the whole
 * text first, so intact input returns without a line scan. Otherwise one drops a damaged
 * unfinished last line, one rebuilds the text from its valid lines, and one lists the bad lines.
 */
#include "store/cut_tail.h"

#include <string_view>

#include "base/utf8.h"

namespace quorin::store {

namespace {

// Calls `each` with every line of `bytes` (its line feed included) and its
// 1-based number.
template <class Each>
void for_each_line(std::string_view bytes, Each&& each) {
  std::size_t number = 1;
  // An unfinished last line still counts: "a\nb" gives "a\n" as 1 and "b" as 2, while empty input
  // gives no call.
  for (std::size_t start = 0; start < bytes.size(); ++number) {
    const std::size_t feed = bytes.find('\n', start);
    const std::size_t end = feed == std::string_view::npos ? bytes.size() : feed + 1;
    each(bytes.substr(start, end - start), number);
    start = end;
  }
}

bool is_comment_line(std::string_view line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first != std::string_view::npos && line[first] == '#';
}

}  // namespace

std::optional<std::string> utf8_text_without_cut_tail(std::string bytes) {
  if (base::is_valid_utf8(bytes)) return bytes;
  // With a final line feed no line was cut, so the bad byte is real damage.
  if (bytes.ends_with('\n')) return std::nullopt;
  const std::size_t last_feed = bytes.rfind('\n');
  // Without a line feed the cut line is the whole text, and nothing of it is kept.
  const std::size_t kept = last_feed == std::string::npos ? 0 : last_feed + 1;
  if (!base::is_valid_utf8(std::string_view(bytes).substr(0, kept))) return std::nullopt;
  bytes.resize(kept);
  return bytes;
}

std::string utf8_lines_only(std::string_view bytes, std::vector<std::size_t>* dropped) {
  if (base::is_valid_utf8(bytes)) return std::string(bytes);
  std::string out;
  out.reserve(bytes.size());
  for_each_line(bytes, [&](std::string_view line, std::size_t number) {
    if (base::is_valid_utf8(line)) {
      out += line;
      return;
    }
    if (!is_comment_line(line) && dropped != nullptr) dropped->push_back(number);
    if (line.ends_with('\n')) out += '\n';  // keeps the other lines' numbers
  });
  return out;
}

std::vector<std::size_t> non_utf8_lines(std::string_view bytes) {
  std::vector<std::size_t> numbers;
  if (base::is_valid_utf8(bytes)) return numbers;
  for_each_line(bytes, [&](std::string_view line, std::size_t number) {
    if (!base::is_valid_utf8(line) && !is_comment_line(line)) numbers.push_back(number);
  });
  return numbers;
}

}  // namespace quorin::store
