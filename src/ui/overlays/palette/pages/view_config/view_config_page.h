#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "store/settings/view_levels.h"
#include "text/editing/text_field.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// A row of the View Configuration page. Kinds: 4 the ownership chips, 5
// the ownership hint, 6 "Clear Folder View Memory", 7 a view's header, 8
// the HD hint, 9 a zoom level, 10 "+ Add level".
struct ViewConfigRow {
  static constexpr std::uint8_t kOwnership = 4;
  static constexpr std::uint8_t kHint = 5;
  static constexpr std::uint8_t kClear = 6;
  static constexpr std::uint8_t kHeader = 7;
  static constexpr std::uint8_t kHdHint = 8;
  static constexpr std::uint8_t kLevel = 9;
  static constexpr std::uint8_t kAdd = 10;
  // A level's full-resolution switch: none (percentage views), off, on, or
  // shown but not applying (icons below 24 px).
  enum class Hd : std::uint8_t { none, off, on, small };

  std::uint8_t kind = kLevel;
  store::ViewLevelKind mode = store::ViewLevelKind::Gallery;
  text::TextLayout label;
  text::TextLayout range;  // a header's "{min}–{max}%" or "{min}–{max} px"
  std::size_t position = 0;
  bool removable = false;
  bool editable = false;  // a level that is not the 100 % base
  bool can_add = false;   // "+ Add level"
  Hd hd = Hd::none;
};

// The View Configuration page: who owns a view's settings, the folder view
// memory, and the zoom-level tables of the four views.
struct ViewConfigPage {
  static constexpr float kRowHeight = 34;

  text::TextLayout title, back, reset, small_icons;
  std::array<text::TextLayout, 4> chips;  // "Current Folder", "Current Tab", "Group Tabs", "All Groups"
  std::vector<ViewConfigRow> rows;
  std::size_t first_visible = 0;
  std::optional<std::size_t> editing;  // the row whose value the query field holds
};

// The `view_ownership` value of each chip, left to right.
inline constexpr std::array<std::uint8_t, 4> kOwnershipChipValues = {3, 0, 1, 2};

// A view's zoom table; `store_view_levels` checks and stores one (a
// percentage table within 50-300 with 100 added, an icon table non-empty
// within 16-512; sorted, repeats dropped), telling whether it changed.
std::vector<std::uint16_t> view_levels_of(store::ViewLevelKind mode);
bool store_view_levels(store::ViewLevelKind mode, std::vector<std::uint16_t> levels);

ViewConfigPage build_view_config_page(text::FontContext& fonts);
// The page again for the stores as they are now: only the first visible row
// is kept (within the rows); an edit ends.
void refresh_view_config_page(ViewConfigPage& page, text::FontContext& fonts);

// Whether any table or the HD list differs from its built-in one.
bool view_levels_reset_offered();
// The built-in tables and HD list again; true when one changed.
bool reset_view_level_tables();

// Typing a level in the query field: begins on an editable level (its value
// selected) or on "+ Add level" while a level can be added (empty).
void begin_level_edit(ViewConfigPage& page, text::TextField& query, std::size_t row, text::FontContext& fonts);
// Stores the typed value: 0 refused (the edit stays open), 1 done (the page
// rebuilt, the query emptied), 2 nothing was being edited.
enum class LevelCommit : std::uint8_t { refused = 0, done = 1, not_editing = 2 };
LevelCommit commit_level_edit(ViewConfigPage& page, text::TextField& query, text::FontContext& fonts);
// Ends an edit without storing; false when none was open.
bool leave_level_edit(ViewConfigPage& page, text::TextField& query);

// The typed text as a 16-bit number: blanks trimmed, an optional "+",
// digits only.
std::optional<std::uint16_t> parse_level_text(std::string_view text);

}  // namespace quorin::ui
