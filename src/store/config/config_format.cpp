/*
 * Turns the current settings into the full text of config.ini, one "key = value" line after
 * another. format_config drives the work: the write helpers read the global settings through their
 * getters and push lines into one Writer, then the header goes in front and the remaining sections
 * are appended as ready-made text. Several values are left out in their resting state, so a
 * missing key carries meaning too. The settings are read one by one and not from a single
 * snapshot, so a change made halfway can show in part of the text.
 */
#include <cmath>
#include <string>

#include <fmt/format.h>

#include "store/activity/activity_retain.h"
#include "store/bookmarks/bookmark_lines.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/config_ini.h"
#include "store/config/config_lists.h"
#include "store/config/config_values.h"
#include "store/config/field_escape.h"
#include "store/themes/custom_theme_lines.h"
#include "store/keys/key_overrides.h"
#include "store/keys/vim_key_overrides.h"
#include "store/keys/vim_key_table.h"
#include "store/menus/menu_customization_lines.h"
#include "store/openwith/open_with_pin_lines.h"
#include "store/quickbar/quick_bar_lines.h"
#include "store/recents/recent_folder_lines.h"
#include "store/settings/columns_book.h"
#include "store/settings/language_choice.h"
#include "store/settings/look_settings.h"
#include "store/config/path_lists.h"
#include "store/settings/sidebar_settings.h"
#include "store/settings/text_settings.h"
#include "store/settings/view_levels.h"

namespace quorin::store {
namespace {

// Says in Chinese that the custom theme library follows, with semantic tokens and hex colours that
// may be edited by hand. The leading "#" makes the reader skip it. It has no line end of its own,
// so write_theme adds one.
constexpr std::string_view kCustomThemeComment = "# 自定义配色库（语义 token；hex 颜色，可手编辑）";
// Tells the user that the file is generated, may be edited by hand, and that unrecognised lines
// are ignored. It carries its own line end because format_config joins it directly to the first
// setting.
constexpr std::string_view kConfigHeader = "# quorin 配置（自动生成）。可手动编辑；无法识别的行会被忽略。\n";

// Collects the text in memory in call order. Nothing is escaped here, so a caller whose value
// needs escaping applies it first. A value has to fit on one line, since parse_config cuts the
// text at every line end.
class Writer {
 public:
  void line(std::string_view key, std::string_view value) {
    out_ += key;
    out_ += " = ";
    out_ += value;
    out_ += '\n';
  }
  void flag(std::string_view key, bool value) { line(key, config_bool_text(value)); }
  // fmt prints a std::uint8_t as a number and not as a character, so byte-sized settings can be
  // passed without a cast.
  template <class T>
  void number(std::string_view key, T value) {
    line(key, fmt::format("{}", value));
  }
  // A run of lines made elsewhere, with its own leading blank line.
  void section(std::string_view text) { out_ += text; }
  void real(std::string_view key, float value) { line(key, format_config_float(value)); }
  // Widths are written only once one was stored.
  void width(std::string_view key, float value) {
    // This also drops a NaN, because a comparison with NaN is false.
    if (value > 0.0f) {
      real(key, value);
    }
  }
  void text_if_set(std::string_view key, const std::string& value) {
    if (!value.empty()) {
      line(key, value);
    }
  }
  // A look factor as a whole percentage, left out at its default of 1.
  void percent_factor(std::string_view key, float factor) {
    if (factor != 1.0f) {
      // Rounding is needed because a float rarely holds a decimal fraction exactly: 1.15f times
      // 100 is about 114.999998, which a plain cast would store as 114 and lround stores as 115.
      number(key, std::lround(static_cast<double>(factor) * 100.0));
    }
  }
  // Moves the buffer out, so no more lines may go through the writer afterwards.
  std::string take() { return std::move(out_); }

 private:
  std::string out_;
};

// Writes up to three groups: the single active theme, the light and dark pair, and the custom
// theme library. With system following on and both sides at their built-in kinds, the first two
// groups are both absent.
void write_theme(Writer& w) {
  const bool follow = theme_follow_system();
  const PaletteKind active = active_palette_kind();
  if (!follow) {
    w.line("theme", palette_kind_name(active));
    // An id of 0 means there is nothing to point at, so the kind is then stored alone. The two
    // sides below follow the same rule.
    if (active == PaletteKind::custom && theme_custom_active() != 0) {
      w.number("theme_custom_active", theme_custom_active());
    }
  }
  const PaletteKind light = side_theme_kind(AppearanceSide::light);
  const PaletteKind dark = side_theme_kind(AppearanceSide::dark);
  // One side away from its built-in kind is enough to write the follow flag and both sides
  // together, so a custom light theme still comes with a theme_dark line. When neither side
  // differs, the follow state shows just in whether the theme line above was written.
  if (light != PaletteKind::light || dark != PaletteKind::dark) {
    w.flag("theme_follow_system", follow);
    w.line("theme_light", palette_kind_name(light));
    w.line("theme_dark", palette_kind_name(dark));
    if (light == PaletteKind::custom && side_custom(AppearanceSide::light) != 0) {
      w.number("theme_light_custom", side_custom(AppearanceSide::light));
    }
    if (dark == PaletteKind::custom && side_custom(AppearanceSide::dark) != 0) {
      w.number("theme_dark_custom", side_custom(AppearanceSide::dark));
    }
  }
  const auto custom_lines = custom_theme_config_lines(custom_theme_library());
  // The heading appears only when at least one custom line follows it. The reader skips both the
  // blank line and the comment.
  if (!custom_lines.empty()) {
    w.section(fmt::format("\n{}\n", kCustomThemeComment));
  }
  for (const auto& [key, value] : custom_lines) {
    w.line(key, value);
  }
}

// Writes a line for each stored display scale and repeats the current display's scale as ui_scale,
// the older single-value key. If the current display has no entry, ui_scale is left out.
void write_display_scales(Writer& w) {
  const std::vector<DisplayScale> scales = display_scales();
  const DisplayKey current = current_display();
  std::optional<float> current_scale;
  for (const DisplayScale& e : scales) {
    w.real(screen_scale_key(e), e.scale);
    // The first match wins, so a later entry with the same width, height and percent cannot change
    // ui_scale.
    if (!current_scale && e.width == current.width() && e.height == current.height() &&
        e.percent == current.percent()) {
      current_scale = e.scale;
    }
  }
  if (current_scale) {
    w.real("ui_scale", *current_scale);
  }
}

void write_visibility(Writer& w) {
  const std::uint8_t mode = visibility_mode();
  // A mode other than 1 or 2 is written as 0. A stored 7 therefore gives visibility_mode = 0 and a
  // false show_hidden, which keeps the two keys in agreement.
  w.number("visibility_mode", mode == 1 || mode == 2 ? mode : 0);
  w.flag("show_hidden", mode == 1 || mode == 2);
  w.flag("hide_system_noise", hide_system_noise());
  // One local list feeds both forms below, so each rule lands in exactly one of them. The file
  // keeps the order within each form, but not the order between plain rules and the others.
  const std::vector<HideRule> rules = hide_rules();
  // Written even when there are no plain rules: the reader then gets an empty list, which it can
  // tell apart from a missing key.
  w.line("hide_patterns", hide_patterns_text(rules));
  for (const HideRule& rule : rules) {
    if (!is_plain_hide_rule(rule)) {
      w.line("hide_rule", hide_rule_value(rule));
    }
  }
  // Paths are escaped here and unescaped by read_hidden_storage and read_network_place, so both
  // sides have to change together.
  for (const std::string& path : hidden_storage_list()) {
    w.line("hidden_storage", escape_field(path));
  }
  for (const std::string& path : network_places()) {
    w.line("network_place", escape_field(path));
  }
}

// Most lines here are written unconditionally, so the file shows the user which keys exist. The
// conditional ones skip a zero, a default or a value that was not stored.
void write_behaviour(Writer& w) {
  w.flag("zebra_stripes", zebra_stripes());
  w.flag("group_keeps_tree", group_keeps_tree());
  w.flag("truncate_middle", truncate_middle());
  w.flag("flat_folder_icons", flat_folder_icons());
  w.flag("calc_folder_size", calc_folder_size());
  w.flag("calc_size_ssd", calc_size_ssd());
  w.flag("calc_size_hdd", calc_size_hdd());
  w.flag("calc_size_removable", calc_size_removable());
  w.flag("calc_size_network", calc_size_network());
  w.flag("menu_drag_lock", menu_drag_lock());
  w.flag("menu_accel", menu_accel());
  w.flag("menu_accel_upper", menu_accel_upper());
  w.flag("menu_accel_case_sensitive", menu_accel_case_sensitive());
  w.flag("shell_ext_menu", shell_ext_menu());
  w.flag("shell_ext_resident", shell_ext_resident());
  w.flag("preview_plugins", preview_plugins());
  w.flag("plugin_suggest", plugin_suggest());
  w.number("preview_volume", preview_volume());
  w.flag("preview_muted", preview_muted());
  w.flag("vim_mode", vim_mode());
  w.flag("type_to_filter", type_to_filter());
  w.flag("single_click_open", single_click_open());
  w.flag("blank_double_click_up", blank_double_click_up());
  w.flag("row_blank_bg_menu", row_blank_bg_menu());
  w.flag("nav_history_dedup", nav_history_dedup());
  w.flag("breadcrumb_current_only", breadcrumb_current_only());
  w.flag("sidebar_tree_follow", sidebar_tree_follow());
  if (bookmark_last_folder() != 0) {
    w.number("bookmark_last_folder", bookmark_last_folder());
  }
  // The low six bits are written as the hidden sections, while bit 0x40 is recorded the other way
  // round, by a line when it is clear. A mask of 0x02 gives both lines, 0x42 gives just
  // sidebar_hidden, 0 gives just sidebar_shown, and 0x40 gives neither.
  const std::uint32_t hidden = sidebar_hidden();
  if ((hidden & 0x3F) != 0) {
    w.line("sidebar_hidden", section_mask_text(hidden & 0x3F));
  }
  if ((hidden & 0x40) == 0) {
    w.line("sidebar_shown", "open_tabs");
  }
  // The book is copied once so that both column lines come from the same state.
  const ColumnsBook book = *columns_book_read();
  if (!is_default_column_set(book.entries[kFolderColumns])) {
    w.line("columns", column_set_text(book.entries[kFolderColumns]));
  }
  if (!is_default_column_set(book.entries[kThisPcColumns])) {
    w.line("columns_this_pc", column_set_text(book.entries[kThisPcColumns]));
  }
  w.number("frame_rate_mode", frame_rate_mode());
  w.number("frame_rate_custom", frame_rate_custom());
  w.flag("show_fps", show_fps());
  w.flag("show_memory", show_memory());
  w.number("preview_cache_level", preview_cache_level());
  w.number("preview_gpu_custom_mb", preview_gpu_custom_mb());
  w.number("preview_text_custom_mb", preview_text_custom_mb());
  w.flag("find_match_case", find_match_case());
  w.flag("find_whole_word", find_whole_word());
  w.flag("find_use_regex", find_use_regex());
  w.flag("text_wrap", text_wrap());
  w.flag("sidebar_expanded", sidebar_expanded());
  w.width("sidebar_width", sidebar_width());
  w.width("sidebar_width_wide", sidebar_width_wide());
  if (sidebar_collapsed() != 0) {
    w.line("sidebar_collapsed", section_mask_text(sidebar_collapsed()));
  }
  // Without a stored order there is no line, and the parsed slot stays absent.
  if (const auto order = sidebar_section_order()) {
    w.line("sidebar_order", sidebar_order_text(*order));
  }
  w.number("view_ownership", view_ownership());
  w.number("conflict_policy", conflict_policy());
  w.number("activity_retain", activity_retain());
  w.number("toast_ttl", toast_ttl());
  w.width("activity_panel_w", activity_panel_w());
  w.flag("activity_auto_close", activity_auto_close());
  w.flag("mem_limit_notify", mem_limit_notify());
  w.flag("takeover_new_window", takeover_new_window());
  w.flag("keep_running_on_close", keep_running_on_close());
  w.flag("quick_look_space", quick_look_space());
  w.flag("quick_look_prompted", quick_look_prompted());
  w.flag("seer_space", seer_space());
  w.flag("seer_prompted", seer_prompted());
  w.flag("everything_search", everything_search());
  w.flag("everything_global_scope", everything_global_scope());
  w.flag("openwith_show_assoc", openwith_show_assoc());
  w.number("openwith_max_assoc", openwith_max_assoc());
}

void write_tabs_and_look(Writer& w) {
  w.width("picker_rail_w", picker_rail_w());
  const std::uint8_t search = search_mode();
  // Values other than 1 and 2 are written as 0, so the file holds a mode from 0 to 2.
  w.number("search_mode", search == 1 || search == 2 ? search : 0);
  // This and the other choices between 1 and 0 are two-state settings kept in number form, not in
  // the text that flag() writes.
  w.number("tab_width_mode", tab_width_mode() ? 1 : 0);
  w.number("tab_overflow", tab_overflow() ? 1 : 0);
  w.flag("tab_width_migrated", tab_width_migrated());
  w.number("tab_outline_alpha", tab_outline_alpha());
  w.number("tab_outline_width", tab_outline_width());
  w.number("pane_badge_style", pane_badge_style());
  w.number("age_ramp", age_ramp());
  w.number("age_style", age_style());
  w.number("age_map", age_map() ? 1 : 0);
  w.number("age_chroma", age_chroma());
  w.number("new_tab_view", new_tab_view());
  w.number("new_tab_position", new_tab_position() ? 1 : 0);
  w.number("new_tab_dir", new_tab_dir());
  // Written even when empty, unlike the texts that go through text_if_set. The reader matches
  // this: assign_text accepts an empty value, so a cleared folder stays cleared.
  w.line("new_tab_custom_dir", custom_new_tab_dir());
  w.flag("focus_new_tab_on_open", focus_new_tab_on_open());
  w.number("folder_peek_style", folder_peek_style());
  w.number("new_tab_icon_level", new_tab_icon_level());
  // The kind's number indexes kViewLevelKeys here and picks read_view_levels<Kind> on reading, so
  // the keys must stay in the order of ViewLevelKind.
  for (std::size_t kind = 0; kind < kViewLevelKindCount; ++kind) {
    const auto k = static_cast<ViewLevelKind>(kind);
    if (!is_default_view_levels(k)) {
      w.line(kViewLevelKeys[kind], view_levels_text(view_levels(k)));
    }
  }
  w.line("drag_action_plain", drag_action_text(drag_action_plain()));
  w.line("drag_action_ctrl", drag_action_text(drag_action_ctrl()));
  // The file holds a whole number, so the cast drops any fraction: 15.5 is written as 15.
  if (font_size() != 14.0f) {
    w.number("font_size", static_cast<std::uint32_t>(font_size()));
  }
  w.percent_factor("spacing", spacing());
  w.percent_factor("roundness", roundness());
  // From here to the end of the function a look setting is written only when it differs from the
  // state tested, which keeps an untouched look out of the file.
  if (!animations()) {
    w.flag("animations", false);
  }
  w.text_if_set("font_family", font_family());
  if (font_weight() != 400) {
    w.number("font_weight", font_weight());
  }
  if (!subpixel_text()) {
    w.flag("subpixel_text", false);
  }
  w.percent_factor("text_gamma", text_gamma());
  if (lcd_text()) {
    w.flag("lcd_text", true);
  }
  if (font_hinting() != 0) {
    w.line("font_hinting", font_hinting_text(font_hinting()));
  }
  if (!classic_text_engine()) {
    w.flag("classic_text_engine", false);
  }
}

void write_update_and_ping(Writer& w) {
  w.text_if_set("gpu_adapter", gpu_adapter());
  if (agreement_accepted() != 0) {
    w.number("agreement_accepted", agreement_accepted());
  }
  if (plugin_terms_accepted() != 0) {
    w.number("plugin_terms_accepted", plugin_terms_accepted());
  }
  w.flag("auto_check_update", auto_check_update());
  w.flag("auto_install_update", auto_install_update());
  // A time of 0 or below leaves no line; the last ping below is treated the same way.
  if (last_update_check() > 0) {
    w.number("last_update_check", last_update_check());
  }
  w.text_if_set("auto_install_failed_version", auto_install_failed_version());
  // read_telemetry takes "off" in any letter case as false and other non-empty text as true, so
  // the word for the off state must not change here alone.
  w.line("telemetry", telemetry() ? "basic" : "off");
  // Leaving out an empty text loses nothing, because assign_non_empty would ignore an empty value
  // on reading.
  w.text_if_set("telemetry_id", telemetry_id());
  if (last_telemetry_ping() > 0) {
    w.number("last_telemetry_ping", last_telemetry_ping());
  }
  w.text_if_set("telemetry_last_version", telemetry_last_version());
  w.text_if_set("update_endpoint", update_endpoint());
  w.text_if_set("telemetry_endpoint", telemetry_endpoint());
  w.text_if_set("plugin_catalog_endpoint", plugin_catalog_endpoint());
  w.text_if_set("product_website", product_website());
}

}  // namespace

// Builds the text in two stages: the one-line settings and the open-with pins go through the
// Writer, and the longer sections are added to the finished string. One-line keys have separate
// slots in ConfigFile, so their order in the file does not affect what is parsed.
std::string format_config() {
  Writer w;
  // The reader maps this key to a handler that does nothing, so changing the number has no effect
  // on parsing.
  w.number("schema", 1);
  write_theme(w);
  // No language line is written until a language has been chosen.
  if (const auto tag = chosen_language_tag()) {
    w.line("language", *tag);
  }
  write_display_scales(w);
  write_visibility(w);
  write_behaviour(w);
  w.section(open_with_pin_section(open_with_pins()));
  write_tabs_and_look(w);
  write_update_and_ping(w);
  // The writer is spent after take(), so everything below must be appended to the string and not
  // to w.
  std::string text = std::string(kConfigHeader) + w.take();
  text += bookmark_section(copy_bookmark_store());
  text += recent_folder_section(recent_folders());
  text += menu_customization_sections(menu_customization());
  text += quick_bar_section(quick_bar_settings());
  text += key_override_section(copy_key_map());
  text += vim_key_override_section(all_vim_key_pairs());
  return text;
}

}  // namespace quorin::store
