/*
 * Joins the keyboard shortcuts and Vim keys pages to the palette by registering a painter, a
 * hit-test and list scroll hooks for each, and the opener of the Vim keys page.
 */
#include "ui/window/palette/look_and_key_pages.h"

#include "ui/overlays/palette/palette_page_hooks.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/overlays/palette/shortcuts_page_view.h"
#include "ui/overlays/palette/vim_page_view.h"
#include "ui/window/palette/vim_page_actions.h"

namespace quorin::ui {

void register_look_and_key_pages() {
  register_subpage_painter(SettingsPage::keyboard_shortcuts, draw_shortcuts_page);
  // The painter and these hooks are filed under the same SettingsPage value; with different
  // values, a page would be drawn by one entry and hit-tested by another.
  register_settings_page(SettingsPage::keyboard_shortcuts, SettingsPageHooks{
                                                               .list_info = shortcuts_list_info,
                                                               .set_list_scroll = set_shortcuts_scroll,
                                                               .list_max_scroll = nullptr,
                                                               .hit_test = shortcuts_hit_test,
                                                           });
  register_subpage_painter(SettingsPage::vim_keys, draw_vim_keys_page);
  register_settings_page(SettingsPage::vim_keys, SettingsPageHooks{
                                                     .list_info = vim_keys_list_info,
                                                     .set_list_scroll = set_vim_keys_scroll,
                                                     .list_max_scroll = nullptr,
                                                     .hit_test = vim_keys_hit_test,
                                                 });
  // Tag 38 in the settings list reaches the Vim keys page through this opener. The shortcuts page
  // needs none here, as tag 37 opens it by a direct call.
  register_vim_keys_page_opener();
}

}  // namespace quorin::ui
