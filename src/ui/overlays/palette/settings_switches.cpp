/*
 * Connects settings rows to the stored flags behind them and reports whether each switch is on.
 * Ordinary toggles go from setting id to tag through setting_tag, then from tag to a ToggleRow
 * that points at the flag. Folder-size options are found by index, and sidebar sections are bits
 * in one shared mask where a set bit means hidden.
 */
#include "ui/overlays/palette/settings_switches.h"

#include <array>

#include "store/settings/settings_signals.h"
#include "store/settings/sidebar_settings.h"
#include "ui/overlays/palette/settings_action.h"
#include "ui/overlays/palette/settings_catalogue.h"

namespace quorin::ui {

namespace {

// Keyed by action tag, not by setting id: id 10 resolves to tag 52, which finds zebra_stripes
// here. Rows hold pointers to the settings, so reads see the current value, and the effect is data
// for whoever flips the switch.
const std::array<ToggleRow, 28> kToggles = {{
    {52, &store::zebra_stripes, ToggleEffect::none},
    {53, &store::truncate_middle, ToggleEffect::none},
    {54, &store::group_keeps_tree, ToggleEffect::rebuild_rows},
    {55, &store::flat_folder_icons, ToggleEffect::none},
    {56, &store::auto_check_update, ToggleEffect::none},
    {57, &store::auto_install_update, ToggleEffect::none},
    {58, &store::telemetry, ToggleEffect::none},
    {31, &store::focus_new_tab_on_open, ToggleEffect::none},
    {60, &store::show_fps, ToggleEffect::none},
    {61, &store::show_memory, ToggleEffect::none},
    {62, &store::type_to_filter, ToggleEffect::none},
    {63, &store::vim_mode, ToggleEffect::vim_off},
    {64, &store::single_click_open, ToggleEffect::single_click_off},
    {65, &store::nav_history_dedup, ToggleEffect::none},
    {66, &store::breadcrumb_current_only, ToggleEffect::none},
    {67, &store::activity_auto_close, ToggleEffect::none},
    {68, &store::mem_limit_notify, ToggleEffect::none},
    {69, &store::everything_search, ToggleEffect::rebuild_list},
    {70, &store::everything_global_scope, ToggleEffect::none},
    {14, &store::preview_plugins, ToggleEffect::none},
    {15, &store::plugin_suggest, ToggleEffect::none},
    {77, &store::blank_double_click_up, ToggleEffect::blank_press_off},
    {78, &store::row_blank_bg_menu, ToggleEffect::none},
    {81, &store::sidebar_tree_follow, ToggleEffect::none},
    {82, &store::text_wrap, ToggleEffect::none},
    {72, &store::keep_running_on_close, ToggleEffect::none},
    {73, &store::quick_look_space, ToggleEffect::none},
    {75, &store::seer_space, ToggleEffect::none},
}};

// The order matters: index 0 to 4 corresponds to setting ids 5 to 9.
constexpr std::array<store::FlagSetting*, 5> kFolderSizeOptions = {
    &store::calc_folder_size, &store::calc_size_ssd, &store::calc_size_hdd, &store::calc_size_removable,
    &store::calc_size_network};

}  // namespace

store::FlagSetting* folder_size_option(std::uint32_t index) {
  return index < kFolderSizeOptions.size() ? kFolderSizeOptions[index] : nullptr;
}

// An index past the last option reads as off.
bool folder_size_option_on(std::uint32_t index) {
  const store::FlagSetting* option = folder_size_option(index);
  return option != nullptr && (*option)();
}

// The returned pointer refers to the static table, so it stays valid; null means that the tag is
// not a plain toggle.
const ToggleRow* find_toggle_row(std::uint8_t tag) {
  for (const ToggleRow& row : kToggles) {
    if (row.tag == tag) return &row;
  }
  return nullptr;
}

// Returns nullopt for a row without a switch, which is distinct from false for a switch that is
// off.
std::optional<bool> settings_switch_on(std::uint8_t id, std::uint8_t extra) {
  if (id >= 5 && id <= 9) return folder_size_option_on(id - 5U);
  // On means that the section's hidden bit is clear: with mask 4, extra 2 gives false. Masking
  // extra with 31 keeps the shift within 32 bits.
  if (id == kSidebarSectionRowId) return (store::sidebar_hidden() & (1U << (extra & 31U))) == 0;
  // An id without a tag gives 0, which no table row uses, so it ends as nullopt.
  const std::uint8_t tag = setting_tag(id);
  if (const ToggleRow* row = find_toggle_row(tag)) return (*row->setting)();
  return std::nullopt;
}

void toggle_sidebar_section(std::uint32_t bit) {
  if (bit >= store::kSidebarSectionCount) return;
  // XOR flips just this section, and 0x7F keeps the low seven bits. With mask 5, bit 2 gives 1, so
  // that section shows again.
  const std::uint32_t mask = (store::sidebar_hidden() ^ (1U << bit)) & 0x7F;
  // Settings are marked as changed only when set returns true.
  if (store::sidebar_hidden.set(mask)) store::mark_settings_changed();
}

}  // namespace quorin::ui
