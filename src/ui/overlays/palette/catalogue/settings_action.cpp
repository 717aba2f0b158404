/*
 * Turns the selected palette row into the action that activating it stands for, without carrying
 * it out. There are three routes: in path mode the typed text or a listed path decides, a command
 * entry opens its group's page, and other rows look up their tag by setting id. For a command
 * entry the command itself is left in pending_jump_target, beside the returned action. A section
 * header or a missing row gives the default action, whose tag is nothing.
 */
#include "ui/overlays/palette/catalogue/settings_action.h"

#include <array>
#include <filesystem>
#include <system_error>

#include "fs/locations/typed_path.h"
#include "fs/locations/volume_kind.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

namespace quorin::ui {

namespace {

// Tags by setting id 0-92 (none: nothing).
constexpr std::array<SettingsTag, 93> kTags = [] {
  // Ids without a pair, such as 2 or 38, keep the zero-initialised tag. The table is built at
  // compile time, so a pair with an id above 92 fails to compile.
  std::array<SettingsTag, 93> t{};
  const std::pair<std::uint8_t, SettingsTag> pairs[] = {
      {1, SettingsTag::language},
      {3, SettingsTag::reset_display_scale},
      {4, SettingsTag::visibility_page},
      {5, SettingsTag::folder_size_option},
      {6, SettingsTag::folder_size_option},
      {7, SettingsTag::folder_size_option},
      {8, SettingsTag::folder_size_option},
      {9, SettingsTag::folder_size_option},
      {10, SettingsTag::zebra_stripes},
      {11, SettingsTag::truncate_middle},
      {12, SettingsTag::flat_folder_icons},
      {13, SettingsTag::group_keeps_tree},
      {14, SettingsTag::graphics},
      {15, SettingsTag::theme},
      {16, SettingsTag::light_theme},
      {17, SettingsTag::dark_theme},
      {18, SettingsTag::view_configuration_page},
      {19, SettingsTag::columns_page},
      {20, SettingsTag::quick_bar_page},
      {21, SettingsTag::hover_spread},
      {22, SettingsTag::tab_width},
      {23, SettingsTag::tab_overflow},
      {24, SettingsTag::tab_group_number},
      {25, SettingsTag::age_badge_colors},
      {26, SettingsTag::age_badge_style},
      {27, SettingsTag::age_color_mapping},
      {28, SettingsTag::age_badge_chroma},
      {29, SettingsTag::new_tab_position},
      {30, SettingsTag::new_tab_folder},
      {31, SettingsTag::specific_folder},
      {32, SettingsTag::preview_cache},
      {33, SettingsTag::activity_history},
      {34, SettingsTag::name_conflicts},
      {35, SettingsTag::toast_duration},
      {36, SettingsTag::focus_new_tab_on_open},
      {37, SettingsTag::new_tab_view},
      {39, SettingsTag::frame_rate_cap},
      {41, SettingsTag::window_size},
      {42, SettingsTag::show_fps},
      {43, SettingsTag::show_memory},
      {46, SettingsTag::drag},
      {47, SettingsTag::ctrl_drag},
      {48, SettingsTag::appearance_page},
      {49, SettingsTag::keyboard_shortcuts_page},
      {50, SettingsTag::context_menu_order_page},
      {51, SettingsTag::custom_commands_page},
      {52, SettingsTag::open_with_page},
      {54, SettingsTag::vim_mode},
      {55, SettingsTag::vim_keys_page},
      {56, SettingsTag::type_to_filter},
      {57, SettingsTag::single_click_open},
      {58, SettingsTag::blank_double_click_up},
      {59, SettingsTag::row_blank_bg_menu},
      {60, SettingsTag::nav_history_dedup},
      {61, SettingsTag::breadcrumb_current_only},
      {62, SettingsTag::activity_auto_close},
      {63, SettingsTag::mem_limit_notify},
      {64, SettingsTag::everything_search},
      {65, SettingsTag::everything_global_scope},
      {66, SettingsTag::index_reprobe},
      {67, SettingsTag::quick_look_space},
      {68, SettingsTag::quick_look_status},
      {69, SettingsTag::seer_space},
      {70, SettingsTag::seer_status},
      {71, SettingsTag::preview_plugins},
      {72, SettingsTag::plugin_suggest},
      {73, SettingsTag::preview_plugins_page},
      {74, SettingsTag::sidebar_section},
      {75, SettingsTag::sidebar_tree_follow},
      {76, SettingsTag::text_wrap},
      {77, SettingsTag::clear_recent_history},
      {79, SettingsTag::auto_check_update},
      {80, SettingsTag::auto_install_update},
      {81, SettingsTag::check_for_updates},
      {82, SettingsTag::telemetry},
      {83, SettingsTag::feedback},
      {84, SettingsTag::clean_up_tags},
      {85, SettingsTag::import_tags},
      {86, SettingsTag::export_language},
      {87, SettingsTag::documentation},
      {88, SettingsTag::setup_page},
      {89, SettingsTag::keep_running_on_close},
      {90, SettingsTag::terms_page},
      {91, SettingsTag::notices},
  };
  for (const auto& [id, tag] : pairs) t[id] = tag;
  return t;
}();

// The page each command group opens.
constexpr std::array<SettingsTag, 6> kGroupTags = {
    SettingsTag::appearance_page,         SettingsTag::columns_page, SettingsTag::visibility_page,
    SettingsTag::view_configuration_page, SettingsTag::setup_page,   SettingsTag::keyboard_shortcuts_page,
};

bool exists(const std::filesystem::path& path) {
  std::error_code ec;
  // The error_code overload reports a file system error through ec, where the plain one would
  // throw.
  return std::filesystem::exists(path, ec);
}

SettingsAction path_action(PaletteState& state) {
  // A slash in the query means a path is being typed; without one the query is only a search and
  // the selected row decides.
  if (state.query.text.find('/') != std::string::npos) {
    std::string typed = fs::expand_tilde(state.query.text, std::filesystem::path(state.path_base)).string();
    // "/a/b/" names the folder "/a/b": a tab keeps no trailing separator.
    while (typed.size() > 1 && typed.back() == '/') typed.pop_back();
    const bool completion = state.path_listing && state.selected < state.path_completions.size();
    // What was typed wins if it is a network path, exists, or has no completion to replace it.
    // With "/ho" typed, no such path and "/home" selected, the completion opens instead. The
    // network test comes first, so such a path skips the exists call.
    if (fs::is_network_path(typed) || exists(typed) || !completion) return {SettingsTag::open_path, 0, typed};
    return {SettingsTag::open_path, 0, state.path_completions[state.selected].path};
  }
  const PathRow* row = path_row(state, state.selected);
  if (row == nullptr) return {};
  // A file row yields close_palette but still carries its path; a folder row opens as a path.
  return {row->is_folder ? SettingsTag::open_path : SettingsTag::close_palette, 0, row->path};
}

}  // namespace

// The bounds check matters because a byte id can reach 255 while the table ends at 92.
SettingsTag setting_tag(std::uint8_t id) { return id < kTags.size() ? kTags[id] : SettingsTag::nothing; }

SettingsTag group_page_tag(std::uint8_t group) { return kGroupTags[group < kGroupTags.size() ? group : 5]; }

SettingsAction settings_row_action(std::uint8_t id, std::uint8_t extra) {
  SettingsAction action{setting_tag(id), 0, {}};
  // Five rows share the folder_size_option tag, and the index tells them apart: id 7 gives 2.
  if (id >= 5 && id <= 9) action.index = id - 5;
  if (id == kSidebarSectionRowId) action.index = extra;
  return action;
}

SettingsAction resolve_settings_action(PaletteState& state) {
  // Cleared before any return, so a target from an earlier command cannot survive into a path or
  // plain settings action.
  state.pending_jump_target = kNoJumpTarget;
  if (state.path_mode) return path_action(state);
  const PaletteEntry* entry = row_entry(state, state.selected);
  if (entry == nullptr || entry->kind == 0) return {};
  if (entry->id == kCommandEntryId) {
    // For command 73 the target becomes 73 and the action is visibility_page, the tag of group 2.
    state.pending_jump_target = entry->extra;
    return {group_page_tag(command_group(entry->extra)), 0, {}};
  }
  return settings_row_action(entry->id, entry->extra);
}

}  // namespace quorin::ui
