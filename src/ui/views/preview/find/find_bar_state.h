#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "text/editing/text_field.h"
#include "ui/views/preview/find/find_bar_layout.h"
#include "ui/views/preview/find/find_search.h"

namespace quorin::ui {

// The window's one find bar, while it is open: the query, the pane it
// searches and the item it was opened for, its focus and hover, and what
// it found.
struct FindBarState {
  text::TextField query{};
  std::uint32_t pane_id = 0;
  std::string path{};
  bool focused = true;
  FindBarPart hovered = FindBarPart::None;
  // The view scrolled to a new current match before its lines were
  // shaped: it scrolls once more when their rows are known.
  bool pending_scroll = false;
  // What it searches, fixed when it opens: a spreadsheet (else a text),
  // optionally kept to a range of one sheet's cells.
  bool sheet = false;
  std::optional<SheetFindRange> range{};
  FindResults results{};
};

// What the count beside the query says.
struct FindCount {
  enum class Kind : std::uint8_t { Hidden, Invalid, Number, NoResults };
  Kind kind = Kind::Hidden;
  std::string number{};  // "3/17", or "0" while more may come
  bool plus = false;   // more may exist than were counted
  bool operator==(const FindCount&) const = default;
};

// Nothing for an empty query; "Invalid" for an expression that did not
// compile; the current match's number and the count; "0" with "+" while
// nothing was found in content not all loaded; else "No results". A count
// at the cap, or over content not all loaded, ends in "+".
FindCount find_count(const FindBarState& bar, bool content_incomplete);

// Why the count ends in "+", for its tip: the cap was reached (2), the
// content stopped at its load limit (1), it is still loading (0); none
// without a "+".
std::optional<std::uint8_t> find_count_reason(const FindBarState& bar, bool load_limited, bool loading);

}  // namespace quorin::ui
