#include "ui/overlays/palette/palette_keys.h"

#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/path_mode.h"
#include "ui/overlays/palette/scheme_editor_ops.h"
#include "ui/overlays/palette/shell_ext_page.h"
#include "ui/overlays/palette/shortcuts_page_filter.h"
#include "ui/overlays/palette/visibility_page.h"

namespace quorin::ui {

void route_query_edit(PaletteState& state, text::FontContext& fonts) {
  if (state.appearance_page && state.appearance_page->font_list) {
    filter_font_list(*state.appearance_page->font_list, state.query.text);
  } else if (state.keyboard_shortcuts_page) {
    shortcuts_page_filter(*state.keyboard_shortcuts_page, state.query.text);
  } else if (state.vim_keys_page) {
    rebuild_vim_keys_page(*state.vim_keys_page, state.query.text);
  } else if (state.scheme_editor) {
    scheme_query_edited(state, fonts);
  } else if (state.visibility_page) {
    // The query holds a pattern being typed; only the filter rebuilds.
    if (!state.visibility_page->editing_row) {
      refresh_visibility_page(state.visibility_page, fonts, state.filter_field.text);
      state.visibility_page->list.first_visible = 0;
    }
  } else if (state.context_menu_order_page) {
    refresh_menu_order_page(*state.context_menu_order_page, fonts, state.filter_field.text);
    state.context_menu_order_page->first_visible = 0;
  } else if (state.open_with_page) {
    if (state.open_with_page->input == OpenWithInput::picker) filter_program_picker(state, fonts);
  } else if (state.quick_bar_page) {
    refresh_quick_bar_page(state, fonts);
    state.quick_bar_page->first_visible = 0;
  } else if (state.shell_extensions_page) {
    rebuild_shell_ext_page(*state.shell_extensions_page, fonts, state.filter_field.text,
                           state.shell_extensions_page->width);
  } else if (state.custom_commands_page) {
    // The query holds a row's text being typed; only the filter rebuilds.
    if (!state.custom_commands_page->editing_row) {
      refresh_commands_page(*state.custom_commands_page, fonts, state.filter_field.text);
      state.custom_commands_page->list.first_visible = 0;
    }
  } else if (state.path_mode) {
    complete_path_query(state, fonts);
  } else if (state.initialised && rail_shown(state)) {
    state.first_visible = 0;
  }
  filter_palette(state);
}

bool page_types_into_filter(const PaletteState& state) {
  return any_sub_page_open(state) && !state.keyboard_shortcuts_page && !state.vim_keys_page &&
         !(state.appearance_page && state.appearance_page->font_list);
}

bool page_text_edit_open(const PaletteState& state) {
  if (state.open_with_page) return state.open_with_page->input == OpenWithInput::extension;
  return (state.visibility_page && state.visibility_page->editing_row) ||
         (state.view_configuration_page && state.view_configuration_page->editing) ||
         (state.custom_commands_page && state.custom_commands_page->editing_row);
}

bool query_takes_typing(const PaletteState& state) {
  return !page_types_into_filter(state) || page_text_edit_open(state);
}

}  // namespace quorin::ui
