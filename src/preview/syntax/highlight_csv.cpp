/*
 * Colours separated values by giving each field a span with a cycling colour number and each
 * separator a punctuation span. CSV and TSV share one scanner and differ only in the separator.
 */
#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"

namespace quorin::preview {

using namespace scan;

namespace {

void highlight_fields(std::string_view line, char separator, SpanList& out) {
  const std::size_t n = line.size();
  std::size_t start = 0;
  for (std::size_t field = 0;; ++field) {
    std::size_t from = start;
    // Only a quote at the very start of a field opens quoting, which hides separators. In "a,b",c
    // the scan stops at offset 5, so field 0 is 0 to 5 and the comma inside it does not split.
    if (from < n && line[from] == '"') {
      // Two quotes inside a quoted field are one escaped quote.
      from += 1;
      while (from < n) {
        if (line[from] == '"') {
          if (from + 1 < n && line[from + 1] == '"') {
            from += 2;
            continue;
          }
          ++from;
          break;
        }
        ++from;
      }
    }
    const std::size_t sep = from < n ? line.find(separator, from) : std::string_view::npos;
    const std::size_t end = sep == std::string_view::npos ? n : sep;
    push(out, start, end, SpanKind::Field, static_cast<std::uint8_t>((field % 256) % 6));
    // A separator at the line end still leads to one more round, for the empty last field.
    if (sep == std::string_view::npos) return;
    push(out, sep, sep + 1, SpanKind::Punctuation);
    start = sep + 1;
  }
}

}  // namespace

std::uint8_t highlight_csv(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  highlight_fields(line, ',', out);
  return 0;
}

std::uint8_t highlight_tsv(std::string_view line, std::uint8_t /*state*/, SpanList& out) {
  highlight_fields(line, '\t', out);
  return 0;
}

}  // namespace quorin::preview
