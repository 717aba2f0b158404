#pragma once

#include <cstdint>

namespace quorin::ui {

// What activating a row of the settings view does: each catalogue row's id
// resolves to one of these, and path mode adds two of its own. The numbers
// are the tags' fixed values (12 and 40 are unused).
enum class SettingsTag : std::uint8_t {
  nothing = 0,
  // Choice pop-ups.
  language = 1,
  graphics = 2,
  theme = 3,
  light_theme = 4,
  dark_theme = 5,
  // Sub-pages.
  view_configuration_page = 6,
  columns_page = 7,
  quick_bar_page = 8,
  visibility_page = 9,
  custom_commands_page = 10,
  open_with_page = 11,
  preview_plugins_page = 13,
  // Switches.
  preview_plugins = 14,
  plugin_suggest = 15,
  // Choice pop-ups.
  hover_spread = 16,
  tab_width = 17,
  tab_overflow = 18,
  tab_group_number = 19,
  age_badge_colors = 20,
  age_badge_style = 21,
  age_color_mapping = 22,
  age_badge_chroma = 23,
  new_tab_position = 24,
  new_tab_folder = 25,
  // The "Specific Folder" row's inline folder field.
  specific_folder = 26,
  preview_cache = 27,
  activity_history = 28,
  name_conflicts = 29,
  toast_duration = 30,
  focus_new_tab_on_open = 31,
  new_tab_view = 32,
  drag = 33,
  ctrl_drag = 34,
  window_size = 35,
  // Sub-pages.
  appearance_page = 36,
  keyboard_shortcuts_page = 37,
  vim_keys_page = 38,
  context_menu_order_page = 39,
  // Actions.
  check_for_updates = 41,
  feedback = 42,
  documentation = 43,
  clean_up_tags = 44,
  import_tags = 45,
  export_language = 46,
  setup_page = 47,
  terms_page = 48,
  notices = 49,
  // Path mode.
  open_path = 50,
  close_palette = 51,
  // Switches.
  zebra_stripes = 52,
  truncate_middle = 53,
  group_keeps_tree = 54,
  flat_folder_icons = 55,
  auto_check_update = 56,
  auto_install_update = 57,
  telemetry = 58,
  frame_rate_cap = 59,  // a choice pop-up
  show_fps = 60,
  show_memory = 61,
  type_to_filter = 62,
  vim_mode = 63,
  single_click_open = 64,
  nav_history_dedup = 65,
  breadcrumb_current_only = 66,
  activity_auto_close = 67,
  mem_limit_notify = 68,
  everything_search = 69,
  everything_global_scope = 70,
  index_reprobe = 71,  // an action
  keep_running_on_close = 72,
  quick_look_space = 73,
  quick_look_status = 74,  // nothing
  seer_space = 75,
  seer_status = 76,  // nothing
  blank_double_click_up = 77,
  row_blank_bg_menu = 78,
  // Actions.
  reset_display_scale = 79,
  sidebar_section = 80,  // payload: the section bit
  sidebar_tree_follow = 81,  // a switch
  text_wrap = 82,  // a switch
  clear_recent_history = 83,
  folder_size_option = 84,  // payload: the option
};

}  // namespace quorin::ui
