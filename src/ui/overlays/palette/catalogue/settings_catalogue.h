#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "i18n/text_id.h"
#include "text/font_context.h"
#include "ui/overlays/palette/catalogue/palette_entry.h"

namespace quorin::ui {

// What a row of the settings list is.
enum class SettingsEntryKind : std::uint8_t {
  header = 0,     // a section header (only the ones the list builder adds)
  toggle = 1,
  choice = 2,     // opens a choice pop-up
  slider = 3,
  page = 4,       // opens a sub-page
  action = 5,     // a button-like row
  dependent = 6,  // an option drawn indented under the row above it
  info = 7,       // read-only
};

inline constexpr std::uint8_t kSettingsSectionCount = 10;
// The id of a command entry (a sub-page item or an action found by search).
inline constexpr std::uint8_t kCommandEntryId = 93;
// The id of the seven sidebar-section rows; their extra is the section slot.
inline constexpr std::uint8_t kSidebarSectionRowId = 74;

// When a conditional row is listed.
enum class RowCondition : std::uint8_t {
  always,
  display_has_scale,     // the current display has its own UI scale
  theme_follow_system,   // the theme follows the system
  new_tab_icons,         // new tabs open in the Icons view
  new_tab_specific,      // new tabs open in a specific folder
  custom_frame_rate,     // the frame-rate cap is "Custom"
  custom_preview_cache,  // the preview cache level is "Custom"
  index_search,          // search asks the file index
};

// One row of the catalogue.
struct CatalogueRow {
  std::uint8_t section = 0;
  SettingsEntryKind kind = SettingsEntryKind::toggle;
  std::uint8_t id = 0;
  std::uint8_t extra = 0;
  i18n::TextId label{};
  std::optional<i18n::TextId> description;
  RowCondition when = RowCondition::always;
};

// The settings the conditions read, taken at once.
struct CatalogueConditions {
  bool display_has_scale = false;
  bool theme_follow_system = false;
  bool new_tab_icons = false;
  bool new_tab_specific = false;
  bool custom_frame_rate = false;
  bool custom_preview_cache = false;
  bool index_search = false;

  static CatalogueConditions current();
};

// The fixed catalogue: every row of every section, in list order.
std::span<const CatalogueRow> settings_catalogue();
bool row_condition_holds(RowCondition when, const CatalogueConditions& conditions);

// The label of a settings category 0-9 ("General" … "About"): the header
// of its section and what the palette filter also matches a row by.
std::string_view settings_category_label(std::uint8_t section);

// The description of a row: the catalogue's, only the first sidebar-section
// row has one, and a command entry's is the title of the page that hosts it.
std::optional<std::string_view> entry_description(std::uint8_t id, std::uint8_t extra);

// The size descriptions are set in: 0.85 x the UI font rounded, at least 9 px,
// with a line height of 1.35 x that.
float description_font_size();

PaletteEntry make_palette_entry(text::FontContext& fonts, std::uint8_t id, std::uint8_t extra, SettingsEntryKind kind,
                                std::uint8_t section, std::string_view label_text);

// Every section in order, each its header first and then its rows whose
// condition holds.
std::vector<PaletteEntry> build_settings_sections(text::FontContext& fonts, const CatalogueConditions& conditions);
std::vector<PaletteEntry> build_settings_sections(text::FontContext& fonts);

}  // namespace quorin::ui
