#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "preview/requests/file_stamp.h"
#include "preview/sheets/sheet_preview.h"
#include "ui/views/preview/find/find_matcher.h"
#include "ui/views/preview/sheet_card_paint.h"

namespace quorin::ui {

// The cells of one sheet a spreadsheet search is kept to, both corners
// included.
struct SheetFindRange {
  std::uint64_t sheet = 0;
  std::uint64_t first_row = 0;
  std::uint64_t first_column = 0;
  std::uint64_t last_row = 0;
  std::uint64_t last_column = 0;
};

// What the last search was run on: a search with the same signature only
// goes on with the lines that arrived since.
struct FindSignature {
  std::string query{};
  FindOptions options{};
  std::uint64_t key = 0;
  std::uint64_t lines_searched = 0;
  std::uint64_t sheet = 0;
  std::optional<preview::FileStamp> stamp{};
};

// The find bar's matches and the current one.
struct FindResults {
  FindMatcher matcher{};
  std::vector<TextFindMatch> text_matches{};
  std::vector<SheetFindMatch> cell_matches{};
  std::size_t current = 0;
  std::optional<FindSignature> signature{};
};

bool same_content_stamp(const std::optional<preview::FileStamp>& a, const std::optional<preview::FileStamp>& b);

// One search of a text preview: its loaded lines, keyed by the file, and
// the place the view reads from (a fresh search starts there).
struct TextFindInput {
  std::string_view query{};
  FindOptions options{};
  std::uint64_t key = 0;
  std::optional<preview::FileStamp> stamp{};
  std::span<const std::string> lines{};
  std::uint64_t from_line = 0;
  std::uint64_t from_byte = 0;
};

// Searches the lines not searched yet (all of them when the query, the
// options, the key or the stamp changed, or fewer lines are loaded than
// were searched). True for a fresh search: the view then scrolls to the
// current match when there is one.
bool search_text(FindResults& results, const TextFindInput& input);

// One search of a spreadsheet's loaded rows, keyed by the file and sheet,
// starting at the selected cell.
struct SheetFindInput {
  std::string_view query{};
  FindOptions options{};
  std::uint64_t key = 0;
  std::uint64_t sheet = 0;
  std::optional<preview::FileStamp> stamp{};
  const std::vector<std::vector<preview::SheetCell>>* rows = nullptr;
  std::optional<SheetFindRange> range{};
  std::optional<SheetFindMatch> selected{};
};

// Searches the sheet again when anything of its signature changed. True
// when it did.
bool search_sheet(FindResults& results, const SheetFindInput& input);

// The number of matches of whichever kind was searched.
std::size_t match_count(const FindResults& results);

// Moves the current match by `step`, wrapping at both ends; false without
// matches.
bool step_match(FindResults& results, int step);

}  // namespace quorin::ui
