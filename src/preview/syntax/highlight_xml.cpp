/*
 * Colours XML with a small state machine that moves between text, tag, comment and CDATA, possibly
 * several times within a line. The state left at the line end is returned, so a tag or comment can
 * go on in the next line. Text between tags and the content of CDATA get no spans.
 */
#include "preview/syntax/highlighters.h"
#include "preview/syntax/line_scan.h"
#include "preview/syntax/syntax_kind.h"

namespace quorin::preview {

using namespace scan;

namespace {

std::size_t run_until(std::string_view line, std::size_t from, std::string_view stops) {
  std::size_t end = from;
  while (end < line.size() && !one_of(line[end], stops)) ++end;
  return end;
}

}  // namespace

std::uint8_t highlight_xml(std::string_view line, std::uint8_t state, SpanList& out) {
  const std::size_t n = line.size();
  // A state that belongs to no XML mode is treated as plain text.
  if (state != kXmlInTag && state != kXmlInComment && state != kXmlInCdata) state = kSyntaxNormal;
  std::size_t i = 0;
  // Where a comment's span starts, and where to look for its end.
  std::size_t comment_start = 0;
  // Both stay 0 when the comment began on an earlier line, so its span covers this line from the
  // start.
  std::size_t comment_search = 0;
  while (true) {
    if (state == kSyntaxNormal) {
      const std::size_t open = line.find('<', i);
      if (open == std::string_view::npos) break;
      const std::string_view rest = line.substr(open);
      if (rest.starts_with("<!--")) {
        state = kXmlInComment;
        comment_start = open;
        // Searching after the opening four bytes keeps the dashes of "<!-->" from also serving as
        // the end.
        comment_search = open + 4;
      } else if (rest.starts_with("<![CDATA[")) {
        push(out, open, open + 9, SpanKind::Punctuation);
        state = kXmlInCdata;
        i = open + 9;
      } else if (rest.starts_with("<?") || rest.starts_with("<!")) {
        // Comments and CDATA also begin with "<!", so they have to be tested before this branch.
        // The rest shares the tag state: in <?xml the name is a keyword and what follows is
        // coloured like attributes.
        push(out, open, open + 2, SpanKind::Punctuation);
        const std::size_t end = run_until(line, open + 2, "\t >?");
        push(out, open + 2, end, SpanKind::Keyword);
        state = kXmlInTag;
        i = end;
      } else {
        const std::size_t mark = open + (rest.starts_with("</") ? 2 : 1);
        push(out, open, mark, SpanKind::Punctuation);
        const std::size_t end = run_until(line, mark, "\t />");
        push(out, mark, end, SpanKind::Heading);
        state = kXmlInTag;
        i = end;
      }
    } else if (state == kXmlInTag) {
      // Leaves the state as it is, so the next line goes on with this tag's attributes.
      if (i >= n) break;
      const char c = line[i];
      if (one_of(c, "/=?")) {
        push(out, i, i + 1, SpanKind::Punctuation);
        ++i;
      } else if (c == '"' || c == '\'') {
        const std::size_t end = quoted_end(line, i, false);
        push(out, i, end, SpanKind::String);
        i = end;
      } else if (c == '>') {
        push(out, i, i + 1, SpanKind::Punctuation);
        state = kSyntaxNormal;
        ++i;
      } else if (is_blank(c)) {
        ++i;
      } else {
        // This run moves forward only because the branches above have taken the stop characters; a
        // stop added here needs a branch there, or the loop would not end.
        const std::size_t end = run_until(line, i, "\t /=>?");
        push(out, i, end, SpanKind::Key);
        i = end;
      }
    } else if (state == kXmlInComment) {
      const std::size_t close = comment_search <= n ? line.find("-->", comment_search) : std::string_view::npos;
      if (close == std::string_view::npos) {
        push(out, comment_start, n, SpanKind::Comment);
        break;
      }
      push(out, comment_start, close + 3, SpanKind::Comment);
      state = kSyntaxNormal;
      i = close + 3;
    } else {  // inside CDATA
      const std::size_t close = line.find("]]>", i);
      if (close == std::string_view::npos) break;
      push(out, close, close + 3, SpanKind::Punctuation);
      state = kSyntaxNormal;
      i = close + 3;
    }
  }
  return state;
}

}  // namespace quorin::preview
