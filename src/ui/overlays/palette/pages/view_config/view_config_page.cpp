/*
 * Builds the rows of the View Configuration page from the stored settings and runs the editing of
 * a single level. The page is a snapshot: each build reads the stores and shapes the labels again,
 * and a refresh swaps the result in. An edit goes through begin, commit and leave, with the page's
 * `editing` holding the row index and the query field holding the text. A level row remembers its
 * position in the stored list, and a commit uses that position to change the right entry.
 */
#include "ui/overlays/palette/pages/view_config/view_config_page.h"

#include <algorithm>
#include <string>

#include "i18n/placeholders.h"
#include "i18n/text_lookup.h"
#include "store/folder_views/folder_view_memory.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "text/shape_text.h"
#include "ui/overlays/palette/subpage/row_list.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;
using store::ViewLevelKind;
using ConfigRow = ViewConfigRow;

// Paired by index with `kModeTitles`, so both must keep the same order and length; the sections
// appear in this order.
constexpr std::array kModes = {ViewLevelKind::Gallery, ViewLevelKind::Columns, ViewLevelKind::List,
                               ViewLevelKind::Icons};
constexpr std::array kModeTitles = {T::view_mode_gallery, T::view_mode_columns, T::view_mode_details,
                                    T::vl_section_icons};

bool percent_mode(ViewLevelKind mode) { return mode != ViewLevelKind::Icons; }

text::TextLayout config_label(text::FontContext& fonts, std::string_view text) { return text::shape_ui_label(fonts, text); }
text::TextLayout config_label(text::FontContext& fonts, T id) { return config_label(fonts, i18n::tr(id)); }

text::TextLayout range_hint(text::FontContext& fonts, ViewLevelKind mode) {
  const bool percent = percent_mode(mode);
  std::string text(i18n::tr(percent ? T::vl_hint_pct : T::vl_hint_icons));
  text = i18n::fill_placeholder(text, "min", percent ? "50" : "16");
  text = i18n::fill_placeholder(text, "max", percent ? "300" : "512");
  return config_label(fonts, text);
}

// In the icon table 48 reads "48 px"; in the others 150 reads "150%", and 100 gets the base label
// instead of a number.
std::string level_text(ViewLevelKind mode, std::uint16_t level) {
  if (!percent_mode(mode)) return std::to_string(level) + " px";
  if (level == 100) return std::string(i18n::tr(T::vl_base_label));
  return std::to_string(level) + "%";
}

// Full resolution applies to icon sizes alone. 23 is `small`, while 24 is the first size that can
// be on or off.
ConfigRow::Hd hd_state(ViewLevelKind mode, std::uint16_t level, const std::vector<std::uint16_t>& hd) {
  if (percent_mode(mode)) return ConfigRow::Hd::none;
  if (level < 24) return ConfigRow::Hd::small;
  return std::ranges::find(hd, level) != hd.end() ? ConfigRow::Hd::on : ConfigRow::Hd::off;
}

// Appends one section: header, a full-resolution hint for icons, the levels in stored order, and
// the add row. The order of the levels matters because `position` is later used as an index into
// the stored list.
void add_mode(ViewConfigPage& page, text::FontContext& fonts, std::size_t m) {
  const ViewLevelKind mode = kModes[m];
  ConfigRow header;
  header.kind = ConfigRow::kHeader;
  header.mode = mode;
  header.label = config_label(fonts, kModeTitles[m]);
  header.range = range_hint(fonts, mode);
  page.rows.push_back(std::move(header));
  if (!percent_mode(mode)) {
    ConfigRow hint;
    hint.kind = ConfigRow::kHdHint;
    hint.mode = mode;
    hint.label = config_label(fonts, T::vl_hd_hint);
    page.rows.push_back(std::move(hint));
  }
  const std::vector<std::uint16_t> levels = view_levels_of(mode);
  const std::vector<std::uint16_t> hd = store::view_levels(ViewLevelKind::IconHd);
  for (std::size_t i = 0; i < levels.size(); ++i) {
    ConfigRow row;
    row.kind = ConfigRow::kLevel;
    row.mode = mode;
    row.label = config_label(fonts, level_text(mode, levels[i]));
    row.position = i;
    // The 100% level is the fixed base and can be neither edited nor removed. Icon sizes have no
    // such base, so there the rule is that the last remaining one stays.
    row.editable = !percent_mode(mode) || levels[i] != 100;
    row.removable = percent_mode(mode) ? levels[i] != 100 : levels.size() > 1;
    row.hd = hd_state(mode, levels[i], hd);
    page.rows.push_back(std::move(row));
  }
  ConfigRow add;
  add.kind = ConfigRow::kAdd;
  add.mode = mode;
  add.label = config_label(fonts, T::vl_add_level);
  // Taking the last entry as the largest relies on the stored list being in ascending order. The
  // limits lie 50 and 16 below the maximum shown in the hint: a largest level of 250% still allows
  // adding, 251% does not.
  const std::uint16_t largest = levels.empty() ? 0 : levels.back();
  add.can_add = largest <= (percent_mode(mode) ? 250 : 496);
  page.rows.push_back(std::move(add));
}

std::string_view trim_blanks(std::string_view s) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
  while (!s.empty() && blank(s.front())) s.remove_prefix(1);
  while (!s.empty() && blank(s.back())) s.remove_suffix(1);
  return s;
}

}  // namespace

std::vector<std::uint16_t> view_levels_of(ViewLevelKind mode) { return store::view_levels(mode); }

bool store_view_levels(ViewLevelKind mode, std::vector<std::uint16_t> levels) {
  return store::set_levels_of_kind(mode, std::move(levels));
}

ViewConfigPage build_view_config_page(text::FontContext& fonts) {
  ViewConfigPage page;
  page.title = config_label(fonts, T::palette_view_levels);
  page.back = config_label(fonts, T::keybind_back);
  page.reset = config_label(fonts, T::vl_reset_all);
  page.small_icons = config_label(fonts, T::vl_hd_na);
  page.chips = {config_label(fonts, T::view_scope_current_folder), config_label(fonts, T::view_scope_current_tab),
                config_label(fonts, T::view_scope_current_group), config_label(fonts, T::view_scope_all_groups)};
  ConfigRow ownership;
  ownership.kind = ConfigRow::kOwnership;
  ownership.label = config_label(fonts, T::palette_view_ownership);
  page.rows.push_back(std::move(ownership));
  ConfigRow hint;
  hint.kind = ConfigRow::kHint;
  hint.label = config_label(fonts, T::palette_view_ownership_hint);
  page.rows.push_back(std::move(hint));
  // This row comes and goes, shifting those after it: the first section header is at index 2
  // without it and 3 with it. Row indexes must therefore not be kept across a rebuild.
  if (store::view_ownership() == 3 || store::folder_view_count() > 0) {
    ConfigRow clear;
    clear.kind = ConfigRow::kClear;
    clear.label = config_label(fonts, T::palette_clear_folder_views);
    page.rows.push_back(std::move(clear));
  }
  for (std::size_t m = 0; m < kModes.size(); ++m) add_mode(page, fonts, m);
  return page;
}

// Only the scroll position is carried over, fitted to the new row count, since the list may have
// become shorter. An open edit is lost unless the caller restores it.
void refresh_view_config_page(ViewConfigPage& page, text::FontContext& fonts) {
  ViewConfigPage fresh = build_view_config_page(fonts);
  fresh.first_visible = first_row_within(page.first_visible, fresh.rows.size());
  page = std::move(fresh);
}

// Looks at five tables, the four views and the full-resolution list, so a change to that list
// alone is enough to offer the reset.
bool view_levels_reset_offered() {
  return std::ranges::any_of(std::array{ViewLevelKind::Gallery, ViewLevelKind::Columns, ViewLevelKind::List,
                                        ViewLevelKind::Icons, ViewLevelKind::IconHd},
                             [](ViewLevelKind k) { return !store::is_default_view_levels(k); });
}

bool reset_view_level_tables() {
  if (!view_levels_reset_offered()) return false;
  store::reset_view_levels();
  return true;
}

// Accepts blanks around the number and one leading plus: " +120 " gives 120, while "120%", "-5"
// and an empty text give nothing. Whether the value suits the mode is not checked here.
std::optional<std::uint16_t> parse_level_text(std::string_view text) {
  text = trim_blanks(text);
  if (text.starts_with('+')) text.remove_prefix(1);
  // Five digits reach at most 99999, so the sum cannot overflow 32 bits; the later check turns
  // away 65536 and above.
  if (text.empty() || text.size() > 5) return std::nullopt;
  std::uint32_t value = 0;
  for (const char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (value > 65535) return std::nullopt;
  return static_cast<std::uint16_t>(value);
}

// The row is checked before anything changes, so an unsuitable one leaves the query and the
// present edit as they were. An add row starts empty; a level starts with its stored number
// selected, so that typing replaces it.
void begin_level_edit(ViewConfigPage& page, text::TextField& query, std::size_t row, text::FontContext& fonts) {
  if (row >= page.rows.size()) return;
  const ConfigRow& r = page.rows[row];
  std::string text;
  if (r.kind == ConfigRow::kAdd) {
    if (!r.can_add) return;
  } else if (r.kind == ConfigRow::kLevel && r.editable) {
    const std::vector<std::uint16_t> levels = view_levels_of(r.mode);
    text = std::to_string(r.position < levels.size() ? levels[r.position] : 0);
  } else {
    return;
  }
  page.editing = row;
  text::clear_text_field(query);
  text::insert_text(query, text, fonts);
  text::select_all_text(query);
}

// Works on a copy of the stored list and refuses without touching the query or `editing`, so the
// user can correct the text. With 50, 100 and 150 stored, typing 200 at position 2 offers 50, 100
// and 200 to the store. A level confirmed unchanged counts as done with no change signalled.
LevelCommit commit_level_edit(ViewConfigPage& page, text::TextField& query, text::FontContext& fonts) {
  if (!page.editing) return LevelCommit::not_editing;
  const std::optional<std::uint16_t> value = parse_level_text(query.text);
  if (!value || *page.editing >= page.rows.size()) return LevelCommit::refused;
  const ConfigRow& r = page.rows[*page.editing];
  const std::vector<std::uint16_t> stored = view_levels_of(r.mode);
  std::vector<std::uint16_t> changed = stored;
  if (r.kind == ConfigRow::kAdd) {
    changed.push_back(*value);
  } else if (r.position < changed.size()) {
    changed[r.position] = *value;
  } else {
    return LevelCommit::refused;
  }
  if (changed != stored) {
    if (!store_view_levels(r.mode, changed)) return LevelCommit::refused;
    store::mark_settings_changed();
  } else if (r.kind == ConfigRow::kAdd) {
    return LevelCommit::refused;
  }
  text::clear_text_field(query);
  // Replaces the page, which ends the edit and leaves `r` dangling; the row must not be read after
  // this.
  refresh_view_config_page(page, fonts);
  return LevelCommit::done;
}

// Discards the typed text without storing it. The result tells the caller whether there was an
// edit to end, which is how Escape decides between leaving the edit and closing the page.
bool leave_level_edit(ViewConfigPage& page, text::TextField& query) {
  if (!page.editing) return false;
  page.editing.reset();
  text::clear_text_field(query);
  return true;
}

}  // namespace quorin::ui
