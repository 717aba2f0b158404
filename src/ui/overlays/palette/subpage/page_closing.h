#pragma once

#include <cstdint>

#include "text/editing/text_field.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// The palette's text fields a page empties as it closes: the query (which
// may hold a row's text being typed) and, for a page with a filter line,
// that line too.
enum class ClosingFields : std::uint8_t { query, query_and_filter };

// Closes the open page when it is a `P` and empties its fields; false when
// it was not the open page.
template <class P>
bool close_page_emptying(PaletteState& palette, ClosingFields fields) {
  if (!palette.is_open<P>()) return false;
  palette.close<P>();
  text::clear_text_field(palette.query);
  if (fields == ClosingFields::query_and_filter) text::clear_text_field(palette.filter_field);
  return true;
}

}  // namespace quorin::ui
