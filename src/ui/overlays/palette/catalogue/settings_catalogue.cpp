/*
 * Holds the fixed table of settings rows and turns it into the entries the palette lists. A build
 * walks the sections in number order, starts each with a header, keeps the table rows whose
 * condition holds against one snapshot of the settings, and shapes their labels and descriptions
 * with the given fonts. The builder, the description lookup and the span given to callers all read
 * the same constant table, so its order and ids bind them all. No built list is kept here, so a
 * changed condition shows only in the next build.
 */
#include "ui/overlays/palette/catalogue/settings_catalogue.h"

#include <array>
#include <cmath>

#include "i18n/text_lookup.h"
#include "store/settings/display_scale.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_settings.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/catalogue/palette_commands.h"

namespace quorin::ui {

namespace {

using SK = SettingsEntryKind;
using T = i18n::TextId;
using C = RowCondition;

// Leaves extra at 0, since an id passed here stands for a single row. A row given no condition is
// listed in every build.
constexpr CatalogueRow row(std::uint8_t section, SK kind, std::uint8_t id, T label, std::optional<T> description = {},
                           C when = C::always) {
  return CatalogueRow{section, kind, id, 0, label, description, when};
}

// The sidebar-section rows share one id, so the slot goes into extra and is what tells them apart:
// slot 3 becomes id 74 with extra 3.
constexpr CatalogueRow sidebar_row(std::uint8_t slot, T label, std::optional<T> description = {}) {
  return CatalogueRow{2, SK::toggle, kSidebarSectionRowId, slot, label, description, C::always};
}

// Order within a section is the order on screen, so a dependent row has to stay below the row it
// belongs to. Apart from the shared sidebar id, each id may occur only once, because
// entry_description stops at the first match. New rows must also keep clear of 0 (headers), 93
// (command entries) and 6 to 9, which settings_switch_on reads as folder-size options.
constexpr std::array kCatalogue = {
    // General
    row(0, SK::choice, 1, T::palette_language),
    row(0, SK::slider, 2, T::palette_ui_scale),
    row(0, SK::action, 3, T::palette_scale_reset, {}, C::display_has_scale),
    row(0, SK::page, 4, T::palette_visibility),
    row(0, SK::toggle, 5, T::palette_calc_folder_size, T::palette_calc_folder_size_desc),
    row(0, SK::choice, 34, T::palette_conflict_policy),
    // Appearance
    row(1, SK::choice, 15, T::palette_theme),
    row(1, SK::dependent, 16, T::palette_theme_light, {}, C::theme_follow_system),
    row(1, SK::dependent, 17, T::palette_theme_dark, {}, C::theme_follow_system),
    row(1, SK::page, 48, T::palette_appearance),
    row(1, SK::page, 20, T::palette_quickbar, T::palette_quickbar_desc),
    row(1, SK::toggle, 10, T::palette_zebra),
    row(1, SK::toggle, 11, T::palette_truncate_middle, T::palette_truncate_middle_desc),
    row(1, SK::toggle, 76, T::palette_text_wrap, T::palette_text_wrap_desc),
    row(1, SK::toggle, 12, T::palette_folder_icon),
    // Sidebar
    sidebar_row(0, T::sidebar_section_recents, T::palette_sidebar_hide_desc),
    sidebar_row(1, T::sidebar_section_bookmarks),
    sidebar_row(2, T::sidebar_section_storage),
    sidebar_row(3, T::sidebar_section_places),
    sidebar_row(4, T::sidebar_section_tags),
    sidebar_row(5, T::sidebar_section_layouts),
    sidebar_row(6, T::sidebar_section_open_tabs),
    row(2, SK::toggle, 75, T::palette_sidebar_tree_follow, T::palette_sidebar_tree_follow_desc),
    row(2, SK::action, 77, T::palette_clear_recents),
    // View
    row(3, SK::page, 18, T::palette_view_levels),
    row(3, SK::choice, 21, T::palette_folder_peek),
    row(3, SK::choice, 25, T::palette_age_ramp),
    row(3, SK::choice, 26, T::palette_age_style),
    row(3, SK::choice, 27, T::palette_age_map),
    row(3, SK::choice, 28, T::palette_age_chroma),
    row(3, SK::toggle, 13, T::palette_group_keeps_tree, T::palette_group_keeps_tree_desc),
    row(3, SK::choice, 37, T::palette_new_tab_view),
    row(3, SK::dependent, 38, T::palette_new_tab_icon_size, {}, C::new_tab_icons),
    row(3, SK::page, 19, T::palette_columns, T::palette_columns_desc),
    // Tabs
    row(4, SK::choice, 22, T::palette_tab_width),
    row(4, SK::choice, 23, T::palette_tab_overflow),
    row(4, SK::choice, 24, T::palette_pane_badge),
    row(4, SK::choice, 29, T::palette_new_tab_position),
    row(4, SK::choice, 30, T::palette_new_tab_dir, T::palette_new_tab_dir_desc),
    row(4, SK::dependent, 31, T::new_tab_dir_custom, {}, C::new_tab_specific),
    row(4, SK::toggle, 36, T::palette_focus_new_tab),
    row(4, SK::toggle, 60, T::palette_nav_history_dedup, T::palette_nav_history_dedup_desc),
    row(4, SK::toggle, 61, T::palette_breadcrumb_current_only, T::palette_breadcrumb_current_only_desc),
    // Input
    row(5, SK::page, 49, T::palette_keybindings),
    row(5, SK::page, 50, T::palette_menu_order),
    row(5, SK::page, 51, T::palette_user_commands),
    row(5, SK::page, 52, T::palette_open_with),
    row(5, SK::choice, 46, T::drag_action_plain_label),
    row(5, SK::choice, 47, T::drag_action_ctrl_label),
    row(5, SK::toggle, 57, T::palette_single_click, T::palette_single_click_desc),
    row(5, SK::toggle, 59, T::palette_row_blank_bg_menu, T::palette_row_blank_bg_menu_desc),
    row(5, SK::toggle, 58, T::palette_blank_double_up, T::palette_blank_double_up_desc),
    row(5, SK::toggle, 56, T::palette_type_to_filter, T::palette_type_to_filter_desc),
    row(5, SK::toggle, 54, T::palette_vim_mode),
    row(5, SK::page, 55, T::palette_vim_keys),
    row(5, SK::toggle, 64, T::palette_spotlight_search, T::palette_spotlight_search_desc),
    row(5, SK::dependent, 65, T::palette_everything_scope, T::palette_spotlight_scope_desc, C::index_search),
    row(5, SK::dependent, 66, T::palette_spotlight_status, T::palette_spotlight_status_desc),
    // Display & Performance
    row(6, SK::choice, 14, T::palette_gpu),
    row(6, SK::choice, 39, T::palette_frame_rate),
    row(6, SK::dependent, 40, T::palette_frame_rate_custom, {}, C::custom_frame_rate),
    row(6, SK::choice, 41, T::palette_window_size),
    row(6, SK::toggle, 42, T::palette_show_fps),
    row(6, SK::toggle, 43, T::palette_show_memory),
    row(6, SK::choice, 32, T::palette_preview_cache),
    row(6, SK::dependent, 44, T::palette_preview_gpu_mb, {}, C::custom_preview_cache),
    row(6, SK::dependent, 45, T::palette_preview_text_mb, {}, C::custom_preview_cache),
    // Notifications
    row(7, SK::choice, 35, T::palette_toast_ttl),
    row(7, SK::toggle, 63, T::palette_mem_limit_notify, T::palette_mem_limit_notify_desc),
    row(7, SK::choice, 33, T::palette_activity_retain),
    row(7, SK::toggle, 62, T::palette_activity_auto_close, T::palette_activity_auto_close_desc),
    // Maintenance
    row(8, SK::toggle, 71, T::palette_preview_plugins_toggle),
    row(8, SK::toggle, 72, T::palette_plugin_suggest),
    row(8, SK::page, 73, T::palette_preview_plugins),
    row(8, SK::action, 84, T::palette_cleanup_tags),
    row(8, SK::action, 85, T::palette_import_finder_tags),
    row(8, SK::action, 86, T::palette_export_locale),
    // About
    row(9, SK::info, 92, T::palette_version),
    row(9, SK::toggle, 79, T::palette_auto_update),
    row(9, SK::toggle, 80, T::palette_auto_install),
    row(9, SK::action, 81, T::palette_check_update),
    row(9, SK::toggle, 82, T::palette_telemetry),
    row(9, SK::action, 87, T::palette_docs),
    row(9, SK::action, 83, T::palette_beta_feedback),
    row(9, SK::action, 91, T::palette_third_party_notices),
    row(9, SK::page, 90, T::palette_agreement),
};

// Indexed by the section numbers used in the rows above, so the two must change together. Too many
// titles fail to compile, but too few do not: the places left over would hold zero-valued text
// ids.
constexpr std::array<T, kSettingsSectionCount> kSectionTitles = {
    T::palette_group_general,       T::palette_group_appearance, T::palette_group_sidebar,
    T::palette_group_view,          T::palette_group_tabs,       T::palette_group_input,
    T::palette_group_display,       T::palette_group_notifications, T::palette_group_maintenance,
    T::palette_group_about,
};

}  // namespace

// Reads each setting once, so that all rows of a build are judged by the same values. The numbers
// are the stored choices that reveal further rows: a frame-rate mode of 4 sets custom_frame_rate,
// which lists row 40. The initializers must keep the order in which the fields are declared.
CatalogueConditions CatalogueConditions::current() {
  return CatalogueConditions{
      .display_has_scale = store::has_display_scale(),
      .theme_follow_system = store::theme_follow_system(),
      .new_tab_icons = store::new_tab_view() == 2,
      .new_tab_specific = store::new_tab_dir() == 2,
      .custom_frame_rate = store::frame_rate_mode() == 4,
      .custom_preview_cache = store::preview_cache_level() == 3,
      .index_search = store::everything_search(),
  };
}

std::span<const CatalogueRow> settings_catalogue() { return kCatalogue; }

bool row_condition_holds(RowCondition when, const CatalogueConditions& c) {
  switch (when) {
    case C::always: return true;
    case C::display_has_scale: return c.display_has_scale;
    case C::theme_follow_system: return c.theme_follow_system;
    case C::new_tab_icons: return c.new_tab_icons;
    case C::new_tab_specific: return c.new_tab_specific;
    case C::custom_frame_rate: return c.custom_frame_rate;
    case C::custom_preview_cache: return c.custom_preview_cache;
    case C::index_search: return c.index_search;
  }
  // Reached only by a value outside the enum, whose row then stays hidden. As the switch has no
  // default, a compiler can warn about a new condition left unhandled.
  return false;
}

std::string_view settings_category_label(std::uint8_t section) {
  // A section out of range falls back to the first title instead of reading past the array: 9
  // gives the last title, 10 that of section 0.
  return i18n::tr(kSectionTitles[section < kSettingsSectionCount ? section : 0]);
}

// Finds the row by id, and compares extra as well only for the shared sidebar id. Section headers
// have id 0, which no table row uses, so they end with none.
std::optional<std::string_view> entry_description(std::uint8_t id, std::uint8_t extra) {
  if (id == kCommandEntryId) return subpage_title(command_group(extra));
  for (const CatalogueRow& r : kCatalogue) {
    if (r.id != id || (id == kSidebarSectionRowId && r.extra != extra)) continue;
    if (!r.description) return std::nullopt;
    return i18n::tr(*r.description);
  }
  return std::nullopt;
}

// Rounds first and applies the minimum afterwards: a UI font of 13 gives 11.05 and so 11, while
// one of 8 gives 6.8, rounded to 7 and raised to 9.
float description_font_size() { return std::max(9.0F, std::round(text::ui_font_size() * 0.85F)); }

// The caller supplies the label, but the description is looked up from id and extra, so these two
// must be the row's real key. The label text is also copied, so the entry does not rely on the
// caller's view.
PaletteEntry make_palette_entry(text::FontContext& fonts, std::uint8_t id, std::uint8_t extra, SettingsEntryKind kind,
                                std::uint8_t section, std::string_view label_text) {
  PaletteEntry entry;
  entry.label = text::shape_ui_label(fonts, label_text);
  entry.label_text = std::string(label_text);
  entry.id = id;
  entry.extra = extra;
  entry.kind = static_cast<std::uint8_t>(kind);
  entry.section = section;
  if (const auto description = entry_description(id, extra)) {
    const float size = description_font_size();
    entry.description = text::shape_with_font_style(fonts, *description, {.size = size, .line_height = size * 1.35F});
  }
  return entry;
}

std::vector<PaletteEntry> build_settings_sections(text::FontContext& fonts, const CatalogueConditions& conditions) {
  std::vector<PaletteEntry> entries;
  for (std::uint8_t section = 0; section < kSettingsSectionCount; ++section) {
    // Headers all have id 0, so the section goes into extra, which settings_key_eq compares for
    // that id. The header is added before any row is checked, so it would appear even if every row
    // of its section were hidden.
    entries.push_back(make_palette_entry(fonts, 0, section, SK::header, section, settings_category_label(section)));
    for (const CatalogueRow& r : kCatalogue) {
      // The whole table is scanned for each section, so rows of one section need not be adjacent
      // in it; only their relative order counts.
      if (r.section != section || !row_condition_holds(r.when, conditions)) continue;
      entries.push_back(make_palette_entry(fonts, r.id, r.extra, r.kind, section, i18n::tr(r.label)));
    }
  }
  return entries;
}

std::vector<PaletteEntry> build_settings_sections(text::FontContext& fonts) {
  return build_settings_sections(fonts, CatalogueConditions::current());
}

}  // namespace quorin::ui
