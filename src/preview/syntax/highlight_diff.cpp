/*
 * Colours a diff line as a whole, choosing one span kind from how the line begins; context lines
 * get no span.
 */
#include <array>

#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"

namespace quorin::preview {

using namespace scan;

std::uint8_t highlight_diff(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  static constexpr std::array<std::string_view, 12> kHeaders{"+++",         "---",      "diff ",        "index ",
                                                             "*** ",        "new file", "deleted file", "rename ",
                                                             "similarity ", "old mode", "new mode",     "Binary files"};
  if (line.empty()) return 0;
  // Headers are tested before single characters, because "+++" and "---" would otherwise be taken
  // for added and removed lines.
  for (const std::string_view header : kHeaders) {
    if (line.starts_with(header)) {
      push(out, 0, line.size(), SpanKind::Heading);
      return 0;
    }
  }
  if (line.starts_with("@@")) {
    push(out, 0, line.size(), SpanKind::Keyword);
  } else if (line[0] == '+') {
    push(out, 0, line.size(), SpanKind::String);
  } else if (line[0] == '\\') {
    push(out, 0, line.size(), SpanKind::Comment);
  } else if (line[0] == '-') {
    push(out, 0, line.size(), SpanKind::Error);
  }
  return 0;
}

}  // namespace quorin::preview
