/*
 * Gives the test reset a way into state that the settings modules keep private to their source
 * files, such as the counters behind reset_settings_signals or the section order behind
 * reset_sidebar_settings.
 */
#pragma once

// The reset of each settings module, called only by reset_all_settings_for_tests.
namespace quorin::store::detail {

void reset_settings_signals();
void reset_settings_reset_slots();
void reset_visibility_undo_slot();
void reset_hide_rules();
void reset_path_lists();
void reset_display_scales();
void reset_look_settings();
void reset_theme_settings();
void reset_custom_themes();
void reset_custom_palette();
void reset_sidebar_settings();
void reset_text_settings();
void reset_activity_retain();
void reset_language_choice();
void reset_bookmarks();
void reset_columns_book();
void reset_quick_bar();
void reset_recent_folders();
void reset_menu_customization();
void reset_open_with_pins();

}  // namespace quorin::store::detail
