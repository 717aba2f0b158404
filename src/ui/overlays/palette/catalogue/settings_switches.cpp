/*
 * Tells whether the switch of a settings row is on and gives access to the settings behind the
 * switches. A row id is first checked against two special cases, the folder-size ids and the
 * shared sidebar id, and otherwise goes through its action tag to the toggle table. The settings
 * are read live on each call, and only toggle_sidebar_section writes one. A toggle's effect is
 * merely recorded in the table; no function here carries it out.
 */
#include "ui/overlays/palette/catalogue/settings_switches.h"

#include <array>

#include "store/settings/settings_signals.h"
#include "store/settings/sidebar_settings.h"
#include "ui/overlays/palette/catalogue/settings_action.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {

namespace {

// Keep the size equal to the number of rows. A larger one would still compile and add rows with
// the tag nothing and a null setting, which find_toggle_row would return for that tag.
const std::array<ToggleRow, 28> kToggles = {{
    {SettingsTag::zebra_stripes, &store::zebra_stripes, ToggleEffect::none},
    {SettingsTag::truncate_middle, &store::truncate_middle, ToggleEffect::none},
    {SettingsTag::group_keeps_tree, &store::group_keeps_tree, ToggleEffect::rebuild_rows},
    {SettingsTag::flat_folder_icons, &store::flat_folder_icons, ToggleEffect::none},
    {SettingsTag::auto_check_update, &store::auto_check_update, ToggleEffect::none},
    {SettingsTag::auto_install_update, &store::auto_install_update, ToggleEffect::none},
    {SettingsTag::telemetry, &store::telemetry, ToggleEffect::none},
    {SettingsTag::focus_new_tab_on_open, &store::focus_new_tab_on_open, ToggleEffect::none},
    {SettingsTag::show_fps, &store::show_fps, ToggleEffect::none},
    {SettingsTag::show_memory, &store::show_memory, ToggleEffect::none},
    {SettingsTag::type_to_filter, &store::type_to_filter, ToggleEffect::none},
    {SettingsTag::vim_mode, &store::vim_mode, ToggleEffect::vim_off},
    {SettingsTag::single_click_open, &store::single_click_open, ToggleEffect::single_click_off},
    {SettingsTag::nav_history_dedup, &store::nav_history_dedup, ToggleEffect::none},
    {SettingsTag::breadcrumb_current_only, &store::breadcrumb_current_only, ToggleEffect::none},
    {SettingsTag::activity_auto_close, &store::activity_auto_close, ToggleEffect::none},
    {SettingsTag::mem_limit_notify, &store::mem_limit_notify, ToggleEffect::none},
    {SettingsTag::everything_search, &store::everything_search, ToggleEffect::rebuild_list},
    {SettingsTag::everything_global_scope, &store::everything_global_scope, ToggleEffect::none},
    {SettingsTag::preview_plugins, &store::preview_plugins, ToggleEffect::none},
    {SettingsTag::plugin_suggest, &store::plugin_suggest, ToggleEffect::none},
    {SettingsTag::blank_double_click_up, &store::blank_double_click_up, ToggleEffect::blank_press_off},
    {SettingsTag::row_blank_bg_menu, &store::row_blank_bg_menu, ToggleEffect::none},
    {SettingsTag::sidebar_tree_follow, &store::sidebar_tree_follow, ToggleEffect::none},
    {SettingsTag::text_wrap, &store::text_wrap, ToggleEffect::none},
    {SettingsTag::keep_running_on_close, &store::keep_running_on_close, ToggleEffect::none},
    {SettingsTag::quick_look_space, &store::quick_look_space, ToggleEffect::none},
    {SettingsTag::seer_space, &store::seer_space, ToggleEffect::none},
}};

// The position is the option number, and settings ids 5 to 9 map onto it in order: id 7 reads
// position 2, calc_size_hdd.
constexpr std::array<store::FlagSetting*, 5> kFolderSizeOptions = {
    &store::calc_folder_size, &store::calc_size_ssd, &store::calc_size_hdd, &store::calc_size_removable,
    &store::calc_size_network};

}  // namespace

store::FlagSetting* folder_size_option(std::uint32_t index) {
  return index < kFolderSizeOptions.size() ? kFolderSizeOptions[index] : nullptr;
}

bool folder_size_option_on(std::uint32_t index) {
  const store::FlagSetting* option = folder_size_option(index);
  return option != nullptr && (*option)();
}

const ToggleRow* find_toggle_row(SettingsTag tag) {
  for (const ToggleRow& row : kToggles) {
    if (row.tag == tag) return &row;
  }
  return nullptr;
}

// None means that the row has no switch, which callers must tell apart from false, a switch that
// is off.
std::optional<bool> settings_switch_on(std::uint8_t id, std::uint8_t extra) {
  if (id >= 5 && id <= 9) return folder_size_option_on(id - 5U);
  // The mask holds the hidden sections, so a clear bit means on: with a mask of 4, slot 2 is off
  // and the other slots are on. The 31 keeps the shift below 32.
  if (id == kSidebarSectionRowId) return (store::sidebar_hidden() & (1U << (extra & 31U))) == 0;
  const SettingsTag tag = setting_tag(id);
  if (const ToggleRow* row = find_toggle_row(tag)) return (*row->setting)();
  return std::nullopt;
}

void toggle_sidebar_section(std::uint32_t bit) {
  if (bit >= store::kSidebarSectionCount) return;
  // Flips one bit and keeps only the seven section bits: a mask of 5 with bit 2 becomes 1, which
  // shows that section again.
  const std::uint32_t mask = (store::sidebar_hidden() ^ (1U << bit)) & 0x7F;
  if (store::sidebar_hidden.set(mask)) store::mark_settings_changed();
}

}  // namespace quorin::ui
