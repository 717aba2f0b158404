/*
 * Restores the settings in three groups: those in the tables through macros, a few scalars by
 * name, and the rest through their modules' own reset functions.
 */
#include "store/settings/settings_reset.h"

#include "store/keys/key_map.h"
#include "store/settings/settings_reset_detail.h"
#include "store/settings/settings_table.h"
#include "store/settings/view_levels.h"

namespace quorin::store {

void reset_all_settings_for_tests() {
// The variadic tail swallows the default, type and rule, so one macro fits both the two-argument
// flag tables and the four-argument number table.
#define QUORIN_RESET(name, ...) name.reset();
  QUORIN_PLAIN_FLAGS(QUORIN_RESET)
  QUORIN_NUMBER_FORM_FLAGS(QUORIN_RESET)
  QUORIN_PLAIN_NUMBERS(QUORIN_RESET)
#undef QUORIN_RESET
  for (FlagSetting* flag : {&quick_look_space, &tab_width_migrated, &telemetry}) {
    // These scalars stand outside the tables, so a new one must be added by hand or its value
    // leaks into the next test.
    flag->reset();
  }
  for (ScalarSetting<std::uint8_t>* number : {&visibility_mode, &view_ownership, &drag_action_plain, &drag_action_ctrl}) {
    number->reset();
  }
  detail::reset_settings_signals();
  detail::reset_settings_reset_slots();
  detail::reset_visibility_undo_slot();
  detail::reset_hide_rules();
  detail::reset_path_lists();
  detail::reset_display_scales();
  detail::reset_look_settings();
  detail::reset_theme_settings();
  detail::reset_sidebar_settings();
  detail::reset_text_settings();
  detail::reset_activity_retain();
  detail::reset_language_choice();
  detail::reset_bookmarks();
  detail::reset_columns_book();
  detail::reset_quick_bar();
  detail::reset_recent_folders();
  detail::reset_menu_customization();
  detail::reset_open_with_pins();
  reset_key_map();
  reset_view_levels();
}

}  // namespace quorin::store
