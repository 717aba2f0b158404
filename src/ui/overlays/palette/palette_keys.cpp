/*
 * Routes a changed query to the view that reads it and decides whether typed text goes to the
 * query or to the open page's filter line.
 */
#include "ui/overlays/palette/palette_keys.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/path_mode.h"

namespace quorin::ui {

void route_query_edit(PaletteState& state, text::FontContext& fonts) {
  if (open_settings_page_id(state)) {
    page_query_edited(state, fonts);
  } else if (state.path_mode) {
    complete_path_query(state, fonts);
  } else if (state.initialised && rail_shown(state)) {
    state.first_visible = 0;
  }
  // Every branch ends here, because state.rows is derived from the query text and would otherwise
  // go stale.
  filter_palette(state);
}

void clear_palette_query(PaletteState& state, text::FontContext& fonts) {
  text::clear_text_field(state.query);
  text::relayout_text_field(state.query, fonts);
  route_query_edit(state, fonts);
}

bool page_types_into_filter(const PaletteState& state) {
  if (const auto typing = page_typing(state)) return typing->into_filter;
  // An open page with no typing rule of its own takes text into the filter line.
  return any_sub_page_open(state);
}

bool page_text_edit_open(const PaletteState& state) {
  if (const auto typing = page_typing(state)) return typing->edit_open;
  return false;
}

bool query_takes_typing(const PaletteState& state) {
  return !page_types_into_filter(state) || page_text_edit_open(state);
}

}  // namespace quorin::ui
