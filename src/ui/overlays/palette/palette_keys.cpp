#include "ui/overlays/palette/palette_keys.h"

#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/path_mode.h"
#include "ui/overlays/palette/shell_ext_page.h"
#include "ui/overlays/palette/shortcuts_page_filter.h"
#include "ui/overlays/palette/visibility_page.h"

namespace quorin::ui {

void route_query_edit(PaletteState& state, text::FontContext& fonts) {
  if (open_page_in_table(state)) {
    page_query_edited(state, fonts);
  } else if (state.page<KeyboardShortcutsPage>()) {
    shortcuts_page_filter(*state.page<KeyboardShortcutsPage>(), state.query.text);
  } else if (state.page<VimKeysPage>()) {
    rebuild_vim_keys_page(*state.page<VimKeysPage>(), state.query.text);
  } else if (state.page<VisibilityPage>()) {
    // The query holds a pattern being typed; only the filter rebuilds.
    if (!state.page<VisibilityPage>()->editing_row) {
      refresh_visibility_page(state.page<VisibilityPage>(), fonts, state.filter_field.text);
      state.page<VisibilityPage>()->list.first_visible = 0;
    }
  } else if (state.page<MenuOrderPage>()) {
    refresh_menu_order_page(*state.page<MenuOrderPage>(), fonts, state.filter_field.text);
    state.page<MenuOrderPage>()->first_visible = 0;
  } else if (state.page<OpenWithPage>()) {
    if (state.page<OpenWithPage>()->input == OpenWithInput::picker) filter_program_picker(state, fonts);
  } else if (state.page<QuickBarPage>()) {
    refresh_quick_bar_page(state, fonts);
    state.page<QuickBarPage>()->first_visible = 0;
  } else if (state.page<ShellExtensionsPage>()) {
    rebuild_shell_ext_page(*state.page<ShellExtensionsPage>(), fonts, state.filter_field.text,
                           state.page<ShellExtensionsPage>()->width);
  } else if (state.page<CustomCommandsPage>()) {
    // The query holds a row's text being typed; only the filter rebuilds.
    if (!state.page<CustomCommandsPage>()->editing_row) {
      refresh_commands_page(*state.page<CustomCommandsPage>(), fonts, state.filter_field.text);
      state.page<CustomCommandsPage>()->list.first_visible = 0;
    }
  } else if (state.path_mode) {
    complete_path_query(state, fonts);
  } else if (state.initialised && rail_shown(state)) {
    state.first_visible = 0;
  }
  filter_palette(state);
}

bool page_types_into_filter(const PaletteState& state) {
  if (const auto typing = page_typing(state)) return typing->into_filter;
  return any_sub_page_open(state) && !state.page<KeyboardShortcutsPage>() && !state.page<VimKeysPage>();
}

bool page_text_edit_open(const PaletteState& state) {
  if (const auto typing = page_typing(state)) return typing->edit_open;
  if (state.page<OpenWithPage>()) return state.page<OpenWithPage>()->input == OpenWithInput::extension;
  return (state.page<VisibilityPage>() && state.page<VisibilityPage>()->editing_row) ||
         (state.page<ViewConfigPage>() && state.page<ViewConfigPage>()->editing) ||
         (state.page<CustomCommandsPage>() && state.page<CustomCommandsPage>()->editing_row);
}

bool query_takes_typing(const PaletteState& state) {
  return !page_types_into_filter(state) || page_text_edit_open(state);
}

}  // namespace quorin::ui
