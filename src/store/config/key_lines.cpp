/*
 * Cuts a text into key and value pairs in one pass, consuming it line by line from the front. The
 * results are views into the caller's text, so that text must outlive them.
 */
#include "store/config/key_lines.h"

#include "base/text.h"
#include "store/config/key_value_line.h"

namespace quorin::store {
namespace {


}  // namespace

std::vector<KeyLine> key_lines(std::string_view text) {
  std::vector<KeyLine> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack a line feed; npos + 1 would wrap to 0, remove nothing and loop
    // forever.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    while (line.starts_with(kByteOrderMark)) line.remove_prefix(kByteOrderMark.size());
    line = base::trim(line);
    if (line.empty() || line.starts_with('#')) continue;
    // Only the first "=" splits: "a = b = c" gives key "a" and value "b = c".
    const std::size_t equals = line.find('=');
    if (equals == std::string_view::npos) continue;
    lines.push_back({.key = base::trim(line.substr(0, equals)), .value = base::trim(line.substr(equals + 1))});
  }
  return lines;
}

}  // namespace quorin::store
