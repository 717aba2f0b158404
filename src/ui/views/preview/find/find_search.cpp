/*
 * Runs the find bar's query over a text's lines or a sheet's cells and keeps the matches, the
 * current one and the signature they belong to in the caller's `FindResults`. Both searches
 * compare that signature with their input first: when it agrees, a sheet needs no work and a text
 * only its newly arrived lines. Otherwise the matcher is rebuilt and both match lists are emptied
 * before one is filled. `step_match` then moves the current match within the count.
 */
#include "ui/views/preview/find/find_search.h"

#include <algorithm>

namespace quorin::ui {

namespace {

bool same_search(const FindSignature& s, std::string_view query, FindOptions options, std::uint64_t key,
                 std::uint64_t sheet, const std::optional<preview::FileStamp>& stamp) {
  return s.query == query && s.options == options && s.key == key && s.sheet == sheet &&
         same_content_stamp(s.stamp, stamp);
}

std::size_t first_text_match_from(const std::vector<TextFindMatch>& matches, std::uint64_t line, std::uint64_t byte) {
  const auto it = std::ranges::find_if(matches, [&](const TextFindMatch& m) {
    return m.line > line || (m.line == line && m.start >= byte);
  });
  return it == matches.end() ? 0 : static_cast<std::size_t>(it - matches.begin());
}

// A range limits only its own sheet; on another sheet every cell counts as inside.
bool in_range(const std::optional<SheetFindRange>& range, std::uint64_t sheet, std::uint64_t row, std::uint64_t column) {
  if (!range || range->sheet != sheet) return true;
  return row >= range->first_row && row <= range->last_row && column >= range->first_column &&
         column <= range->last_column;
}

// A fresh search: a new matcher, no matches, the new signature.
void start_search(FindResults& results, std::string_view query, FindOptions options, std::uint64_t key,
                  std::uint64_t sheet, const std::optional<preview::FileStamp>& stamp) {
  results.matcher = build_find_matcher(query, options);
  results.text_matches.clear();
  results.cell_matches.clear();
  results.current = 0;
  results.signature = FindSignature{
      .query = std::string(query), .options = options, .key = key, .lines_searched = 0, .sheet = sheet, .stamp = stamp};
}

}  // namespace

bool same_content_stamp(const std::optional<preview::FileStamp>& a, const std::optional<preview::FileStamp>& b) {
  return a == b;
}

bool search_text(FindResults& results, const TextFindInput& input) {
  // With fewer lines than were searched, the kept matches may name lines that are gone, so the
  // search starts over.
  const bool fresh = !results.signature ||
                     !same_search(*results.signature, input.query, input.options, input.key, 0, input.stamp) ||
                     results.signature->lines_searched > input.lines.size();
  if (!fresh && results.signature->lines_searched == input.lines.size()) return false;
  std::uint64_t line = 0;
  if (fresh) {
    start_search(results, input.query, input.options, input.key, 0, input.stamp);
  } else {
    line = results.signature->lines_searched;
  }
  // The cap is on the whole list, not on one line, so it can end the search in the middle of a
  // line. `next_line_to_search` may return the line it was given, so the step after each search is
  // what moves the loop on.
  while (results.text_matches.size() < kFindMatchCap) {
    line = next_line_to_search(results.matcher, input.lines, line);
    if (line >= input.lines.size()) break;
    find_in_line(results.matcher, input.lines[line], line, results.text_matches, kFindMatchCap);
    ++line;
  }
  // Lines past the cap are never searched; counting them as searched keeps
  // the next frame from starting again.
  results.signature->lines_searched = input.lines.size();
  // Only a fresh search picks the current match by the view's place. A continued one appends
  // behind the old matches, so the index still names the same match.
  if (fresh) {
    results.current = first_text_match_from(results.text_matches, input.from_line, input.from_byte);
  } else if (!results.text_matches.empty()) {
    results.current = std::min(results.current, results.text_matches.size() - 1);
  }
  return fresh;
}

bool search_sheet(FindResults& results, const SheetFindInput& input) {
  if (results.signature &&
      same_search(*results.signature, input.query, input.options, input.key, input.sheet, input.stamp)) {
    return false;
  }
  start_search(results, input.query, input.options, input.key, input.sheet, input.stamp);
  // The signature is stored already, so an expression that did not compile is not tried again each
  // time, only once something in the signature changes.
  if (input.rows != nullptr && results.matcher.kind != FindMatcher::Kind::None) {
    for (std::size_t r = 0; r < input.rows->size() && results.cell_matches.size() < kFindMatchCap; ++r) {
      const std::vector<preview::SheetCell>& row = (*input.rows)[r];
      for (std::size_t c = 0; c < row.size() && results.cell_matches.size() < kFindMatchCap; ++c) {
        if (row[c].text.empty() || !in_range(input.range, input.sheet, r, c)) continue;
        if (find_in_cell(results.matcher, row[c].text)) results.cell_matches.push_back(SheetFindMatch{.row = r, .column = c});
      }
    }
  }
  // Cells are gathered row by row, so the first hit is the nearest in reading order; without one
  // the current match stays 0.
  if (input.selected) {
    const auto it = std::ranges::find_if(results.cell_matches, [&](const SheetFindMatch& m) {
      return m.row > input.selected->row || (m.row == input.selected->row && m.column >= input.selected->column);
    });
    if (it != results.cell_matches.end()) results.current = static_cast<std::size_t>(it - results.cell_matches.begin());
  }
  return true;
}

std::size_t match_count(const FindResults& results) {
  return std::max(results.text_matches.size(), results.cell_matches.size());
}

bool step_match(FindResults& results, int step) {
  const auto n = static_cast<std::int64_t>(match_count(results));
  if (n == 0) return false;
  // The remainder keeps the sign of its left side, hence the correction: with 3 matches, stepping
  // -1 from 0 gives -1, then 2.
  const std::int64_t next = (static_cast<std::int64_t>(results.current) + step) % n;
  results.current = static_cast<std::size_t>(next < 0 ? next + n : next);
  return true;
}

}  // namespace quorin::ui
