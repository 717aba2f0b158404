#include "ui/overlays/palette/palette_keys.h"

#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/path_mode.h"
#include "ui/overlays/palette/shortcuts_page_filter.h"

namespace quorin::ui {

void route_query_edit(PaletteState& state, text::FontContext& fonts) {
  if (state.appearance_page && state.appearance_page->font_list) {
    filter_font_list(*state.appearance_page->font_list, state.query.text);
  } else if (state.keyboard_shortcuts_page) {
    shortcuts_page_filter(*state.keyboard_shortcuts_page, state.query.text);
  } else if (state.vim_keys_page) {
    rebuild_vim_keys_page(*state.vim_keys_page, state.query.text);
  } else if (state.path_mode) {
    complete_path_query(state, fonts);
  } else if (state.initialised && rail_shown(state)) {
    state.first_visible = 0;
  }
  filter_palette(state);
}

bool query_takes_typing(const PaletteState& state) {
  return !any_sub_page_open(state) || state.keyboard_shortcuts_page || state.vim_keys_page ||
         (state.appearance_page && state.appearance_page->font_list);
}

}  // namespace quorin::ui
