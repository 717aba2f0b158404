#pragma once

// The plain scalar settings: each is a process-wide atomic with its built-in
// default, read with `name()` and changed with `name.set(value)`, which applies
// the setting's rule and reports whether the value changed. A setter never
// signals the change itself; the caller calls mark_settings_changed.
//
// The tables below are the single list of these settings: the declarations,
// the config.ini slots of the same name and the test reset are generated from
// them, so a setting cannot be added in one place and forgotten in another.

#include <cstdint>
#include <optional>

#include "store/settings/scalar_setting.h"

namespace quorin::store {

// Flags written to config.ini as "true"/"false" under their own name.
// X(name, default)
#define QUORIN_PLAIN_FLAGS(X)          \
  X(group_keeps_tree, true)            \
  X(calc_folder_size, true)            \
  X(calc_size_ssd, true)               \
  X(menu_accel, true)                  \
  X(menu_accel_upper, true)            \
  X(shell_ext_menu, true)              \
  X(shell_ext_resident, true)          \
  X(preview_plugins, true)             \
  X(plugin_suggest, true)              \
  X(type_to_filter, true)              \
  X(row_blank_bg_menu, true)           \
  X(sidebar_tree_follow, true)         \
  X(text_wrap, true)                   \
  X(activity_auto_close, true)         \
  X(mem_limit_notify, true)            \
  X(everything_search, true)           \
  X(openwith_show_assoc, true)         \
  X(animations, true)                  \
  X(subpixel_text, true)               \
  X(classic_text_engine, true)         \
  X(auto_check_update, true)           \
  X(auto_install_update, true)         \
  X(zebra_stripes, false)              \
  X(truncate_middle, false)            \
  X(flat_folder_icons, false)          \
  X(calc_size_hdd, false)              \
  X(calc_size_removable, false)        \
  X(calc_size_network, false)          \
  X(menu_drag_lock, false)             \
  X(menu_accel_case_sensitive, false)  \
  X(preview_muted, false)              \
  X(vim_mode, false)                   \
  X(single_click_open, false)          \
  X(blank_double_click_up, false)      \
  X(nav_history_dedup, false)          \
  X(breadcrumb_current_only, false)    \
  X(show_fps, false)                   \
  X(show_memory, false)                \
  X(find_match_case, false)            \
  X(find_whole_word, false)            \
  X(find_use_regex, false)             \
  X(sidebar_expanded, false)           \
  X(takeover_new_window, false)        \
  X(keep_running_on_close, false)      \
  X(quick_look_prompted, false)        \
  X(seer_space, false)                 \
  X(seer_prompted, false)              \
  X(everything_global_scope, false)    \
  X(focus_new_tab_on_open, false)      \
  X(lcd_text, false)

// Flags that config.ini stores as a number; any non-zero number is on.
// X(name, default)
#define QUORIN_NUMBER_FORM_FLAGS(X) \
  X(tab_width_mode, true)           \
  X(tab_overflow, true)             \
  X(age_map, false)                 \
  X(new_tab_position, false)

// Numbers written to config.ini in their held type under their own name.
// X(name, type, default, rule)
#define QUORIN_PLAIN_NUMBERS(X)                                                                   \
  X(preview_volume, std::uint32_t, 100, (at_most<std::uint32_t, 100>))                        \
  X(bookmark_last_folder, std::uint32_t, 0, nullptr)                                              \
  X(frame_rate_mode, std::uint8_t, 0, (at_most<std::uint8_t, 4>))                             \
  X(frame_rate_custom, std::uint32_t, 60, (clamp_to<std::uint32_t, 10, 360>))                     \
  X(preview_cache_level, std::uint8_t, 1, (at_most<std::uint8_t, 3>))                         \
  X(preview_gpu_custom_mb, std::uint16_t, 160, (clamp_to<std::uint16_t, 32, 1024>))               \
  X(preview_text_custom_mb, std::uint16_t, 64, (clamp_to<std::uint16_t, 16, 512>))                \
  X(sidebar_width, float, 0.0f, positive_width)                                                   \
  X(sidebar_width_wide, float, 0.0f, positive_width)                                              \
  X(activity_panel_w, float, 0.0f, positive_width)                                                \
  X(picker_rail_w, float, 0.0f, positive_width)                                                   \
  X(conflict_policy, std::uint8_t, 0, (at_most<std::uint8_t, 3>))                             \
  X(toast_ttl, std::uint8_t, 1, (at_most<std::uint8_t, 3>))                                   \
  X(search_mode, std::uint8_t, 0, (zero_above<std::uint8_t, 2>))                                  \
  X(tab_outline_alpha, std::uint8_t, 45, (at_most<std::uint8_t, 100>))                        \
  X(tab_outline_width, std::uint8_t, 1, (clamp_to<std::uint8_t, 1, 3>))                           \
  X(pane_badge_style, std::uint8_t, 0, (at_most<std::uint8_t, 2>))                            \
  X(age_ramp, std::uint8_t, 0, (at_most<std::uint8_t, 4>))                                    \
  X(age_style, std::uint8_t, 0, (at_most<std::uint8_t, 3>))                                   \
  X(age_chroma, std::uint8_t, 100, (clamp_to<std::uint8_t, 20, 130>))                             \
  X(new_tab_view, std::uint8_t, 0, (at_most<std::uint8_t, 4>))                                \
  X(new_tab_dir, std::uint8_t, 0, (at_most<std::uint8_t, 2>))                                 \
  X(folder_peek_style, std::uint8_t, 0, (at_most<std::uint8_t, 4>))                           \
  X(new_tab_icon_level, std::uint8_t, 1, nullptr)                                                 \
  X(openwith_max_assoc, std::uint8_t, 5, openwith_count)                                          \
  X(agreement_accepted, std::uint32_t, 0, nullptr)                                                \
  X(plugin_terms_accepted, std::uint32_t, 0, nullptr)                                             \
  X(last_update_check, std::int64_t, 0, nullptr)                                                  \
  X(last_telemetry_ping, std::int64_t, 0, nullptr)

// Rules of the tables above.
std::optional<float> positive_width(float v);       // 0 or a positive finite number; else refused
std::optional<std::uint8_t> openwith_count(std::uint8_t v);  // 0, 3, 5 or 8; else 5

#define QUORIN_DECLARE_FLAG(name, def) inline constinit FlagSetting name{def};
#define QUORIN_DECLARE_NUMBER(name, type, def, rule) inline constinit ScalarSetting<type> name{def, rule};
QUORIN_PLAIN_FLAGS(QUORIN_DECLARE_FLAG)
QUORIN_NUMBER_FORM_FLAGS(QUORIN_DECLARE_FLAG)
QUORIN_PLAIN_NUMBERS(QUORIN_DECLARE_NUMBER)
#undef QUORIN_DECLARE_FLAG
#undef QUORIN_DECLARE_NUMBER

// Settings whose file form or loading has rules of its own.
inline constinit FlagSetting quick_look_space{false};    // forced off at load while seer_space is on
inline constinit FlagSetting tab_width_migrated{false};  // set by every load
inline constinit FlagSetting telemetry{true};            // "basic" / "off" in the file
// 0 hide dot-names, 1 show them, 2 show everything including hidden storage.
inline constinit ScalarSetting<std::uint8_t> visibility_mode{0, zero_above<std::uint8_t, 2>};
// 3: view settings belong to each folder.
inline constinit ScalarSetting<std::uint8_t> view_ownership{0, at_most<std::uint8_t, 3>};
// Drag actions: 0 copy, 1 move, anything else asks.
inline constinit ScalarSetting<std::uint8_t> drag_action_plain{2};
inline constinit ScalarSetting<std::uint8_t> drag_action_ctrl{0};

// Writing a count other than 0, 3, 5 or 8 stores 5.
inline bool set_openwith_max_assoc(std::uint8_t count) { return openwith_max_assoc.set(count); }

}  // namespace quorin::store
