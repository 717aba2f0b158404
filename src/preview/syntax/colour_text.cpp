/*
 * Turns a chunk of text into display lines with matching colour spans. For each line the
 * highlighter runs on the raw bytes, then tabs are expanded, then the line is cut, and the last
 * two steps adjust the spans to the text they change. The order matters, because spans start as
 * raw byte offsets and the length limit counts expanded tabs. The highlighter's state passes from
 * line to line and leaves in end_state.
 */
#include "preview/syntax/colour_text.h"

#include <algorithm>

#include "base/utf8_iter.h"
#include "preview/syntax/highlighters.h"

namespace quorin::preview {

namespace {

using Highlighter = std::uint8_t (*)(std::string_view, std::uint8_t, SpanList&);

Highlighter highlighter_for(SyntaxKind kind) {
  switch (kind) {
    case SyntaxKind::Json: return highlight_json;
    case SyntaxKind::Xml: return highlight_xml;
    case SyntaxKind::Csv: return highlight_csv;
    case SyntaxKind::Tsv: return highlight_tsv;
    case SyntaxKind::Toml: return highlight_toml;
    case SyntaxKind::Ini: return highlight_ini;
    case SyntaxKind::Yaml: return highlight_yaml;
    case SyntaxKind::Markdown: return highlight_markdown;
    case SyntaxKind::Log: return highlight_log;
    case SyntaxKind::Diff: return highlight_diff;
    case SyntaxKind::Plain: break;
  }
  // Null means no colouring, so the caller has to test for it before calling.
  return nullptr;
}

// Each tab becomes four spaces; every span offset moves right by three per
// tab before it.
std::string expand_tabs(std::string_view line, SpanList& spans) {
  std::vector<std::size_t> tabs;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '\t') tabs.push_back(i);
  }
  if (tabs.empty()) return std::string(line);
  const auto shifted = [&](std::uint32_t p) {
    // Counts the tabs strictly before p, so a span starting on a tab keeps its start while one
    // ending just after it grows over all four spaces. With a single tab at offset 1, offset 1
    // stays 1 and offset 2 becomes 5.
    const auto before = static_cast<std::uint32_t>(std::lower_bound(tabs.begin(), tabs.end(), p) - tabs.begin());
    return p + 3 * before;
  };
  for (Span& span : spans) {
    span.start = shifted(span.start);
    span.end = shifted(span.end);
  }
  std::string out;
  out.reserve(line.size() + 3 * tabs.size());
  for (const char c : line) {
    if (c == '\t') {
      out.append(4, ' ');
    } else {
      out.push_back(c);
    }
  }
  return out;
}

// Keeps the first kMaxLineChars characters and appends " …"; spans are
// clamped to what is kept and dropped when nothing of them is left.
void cut_long_line(std::string& line, SpanList& spans) {
  std::size_t pos = 0;
  std::size_t chars = 0;
  while (pos < line.size() && chars < kMaxLineChars) {
    // Steps by code point, not byte, so that the cut falls between characters.
    base::next_code_point(line, pos);
    ++chars;
  }
  // A line of exactly kMaxLineChars characters also returns here, uncut.
  if (pos >= line.size()) return;
  line.resize(pos);
  line += " \u2026";
  const auto kept = static_cast<std::uint32_t>(pos);
  std::erase_if(spans, [&](Span& span) {
    span.end = std::min(span.end, kept);
    return span.end <= span.start;
  });
}

}  // namespace

ColouredText colour_text(std::string_view text, SyntaxKind kind, std::uint8_t state, bool more_follows) {
  ColouredText out;
  if (text.empty()) return out;  // nothing, not one empty line
  if (more_follows && text.ends_with('\n')) text.remove_suffix(1);
  const Highlighter highlight = highlighter_for(kind);
  if (highlight == nullptr) state = kSyntaxNormal;
  std::size_t from = 0;
  // Text past the line limit is left out, and end_state is then that of the last line kept.
  while (out.lines.size() < kMaxChunkLines) {
    const std::size_t newline = text.find('\n', from);
    std::string_view line =
        text.substr(from, newline == std::string_view::npos ? std::string_view::npos : newline - from);
    if (line.ends_with('\r')) line.remove_suffix(1);
    SpanList spans;
    // Runs before the tabs are expanded, since TSV finds its fields by them.
    if (highlight != nullptr) state = highlight(line, state, spans);
    std::string prepared = expand_tabs(line, spans);
    cut_long_line(prepared, spans);
    out.lines.push_back(std::move(prepared));
    out.spans.push_back(std::move(spans));
    if (newline == std::string_view::npos) break;
    from = newline + 1;
  }
  out.end_state = state;
  return out;
}

}  // namespace quorin::preview
