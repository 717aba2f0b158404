#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "store/settings/column_set.h"
#include "ui/views/file_view/detail_columns.h"

namespace quorin::ui {

// The header element under the pointer: a hit code (-1 none) and, for some
// codes, a payload.
struct HeaderHover {
  std::int64_t code = -1;
  std::uint64_t payload = 0;
};
// Equal when both are none, or the codes match and, for the codes that
// carry one (4, 6, 7, 8), the payloads too.
bool same_pane_hover(const HeaderHover& a, const HeaderHover& b);

inline constexpr std::uint8_t kNoMenuRow = 254;
inline constexpr std::uint8_t kNoPopoverElement = 255;

// A pop-up menu of a pane's toolbar; its open level eases towards 1 while
// open and 0 while closed.
struct ToolbarMenu {
  bool open = false;
  float open_level = 0.0F;
  std::uint8_t highlighted = kNoMenuRow;
};

// The view options pop-over of the toolbar.
struct ViewOptionsPopover {
  bool open = false;
  float open_level = 0.0F;
  std::uint8_t hot = kNoPopoverElement;
  std::uint8_t flag = 0;
};

// The subfolder drop-down of a breadcrumb's chevron: the segment it belongs
// to, where it opens (pane-local x) and the folders it lists.
struct SubfolderRow {
  ui::TabLabel name;
  fs::Location path;
};
struct SubfolderDropdown {
  std::size_t breadcrumb = 0;
  float x = 0.0F;
  std::vector<SubfolderRow> rows;
  std::optional<std::size_t> selected;
  std::size_t first = 0;  // the first row shown, as the wheel left it
};

// A short animation of a pane: progress runs from 0 to 1 (1 = finished).
struct ViewChange {
  float progress = 1.0F;
  bool is_mode = false;  // the view mode changed (else only the icon size class)
  std::uint8_t old_view_mode = 0;
  std::uint8_t old_size_class = 0;
};
struct SortChange {
  float progress = 1.0F;
  std::uint8_t old_sort_key = 0;
  std::int8_t direction = 1;
};
struct GroupChange {
  float progress = 1.0F;
  std::uint8_t old_group_by = 0;
  std::int8_t direction = 1;
  std::uint8_t last_group_by = 1;  // what toggling grouping on restores (type)
};
struct VariantChange {
  float progress = 1.0F;
  std::uint8_t old_variant = 0;
  std::uint8_t last_variant = 1;  // the last non-zero variant chosen
  std::int8_t direction = 1;
};

// One leaf of a window's pane tree: a group of tabs with its tab strip,
// toolbar band and pop-ups.
struct Pane {
  // Identity and tabs.
  std::uint32_t id = 0;
  std::vector<Tab> tabs;
  std::size_t active = 0;
  std::optional<std::uint64_t> last_folder_tab;  // tab id of the last active plain folder tab
  std::optional<std::size_t> reveal_tab;         // tab the strip brings into view next

  // Tab strip and header band.
  float tab_strip_height = 0.0F;  // 0: no strip
  float tab_strip_scroll = 0.0F;
  float toolbar_reveal = 1.0F;
  float rename_bar_height = 0.0F;
  bool show_view_controls = true;
  std::array<bool, 3> header_controls{true, true, true};
  HeaderHover header_hover;
  std::uint64_t tab_strip_press = 0;
  std::array<std::uint8_t, 2> header_press{0, 0};
  bool filter_focus = false;

  // Badge: (shown, ordinal) last seen, and a flash when it changes.
  std::array<std::uint64_t, 2> badge_key{0, 0};
  float badge_flash = 0.0F;

  // Toolbar pop-ups.
  ToolbarMenu sort_menu;
  ToolbarMenu group_menu;
  ToolbarMenu variant_menu;
  ViewOptionsPopover view_options;

  // Transitions.
  ViewChange view_change;
  SortChange sort_change;
  GroupChange group_change;
  VariantChange variant_change;

  // Back/forward drop-down.
  bool history_open = false;
  std::optional<std::size_t> history_highlight;  // a history index
  std::size_t history_scroll = 0;
  // The drop-down's shaped row texts, one per history entry, while it is open.
  std::vector<ui::TabLabel> history_labels;
  // The breadcrumb chevron's drop-down, while one is open.
  std::optional<SubfolderDropdown> subfolder_dropdown;
  // The dock-side chooser above the details-panel button, 0..1 revealed.
  float dock_chooser_reveal = 0.0F;

  // Tab strip hover, kept by the hover tracker.
  std::optional<std::size_t> hovered_tab;
  bool close_hovered = false;    // the hovered tab's close button
  bool new_tab_hovered = false;
  float link_pulse = 0.0F;       // 0..1 while the pane is pointed at from a link

  // Details columns: order and shown kinds, stored widths, the name column
  // (0 until fitted to the list width) and the motion of columns moving
  // to new places or widths.
  store::ColumnSet columns = store::default_column_set(false);
  DetailColumnWidths column_widths;
  float name_column_width = 0.0F;
  std::optional<ColumnMotion> column_motion;

  // Sizes.
  float width = 0.0F;          // the pane's current width
  float columns_width = 0.0F;  // the width the detail columns were laid out for

  // The side-panel toggle of the footer and its dock-side chooser: the
  // toggle under the pointer, the chooser wanted open (its reveal eases
  // towards it) and the dock button under the pointer (255 none).
  bool side_panel_toggle_hovered = false;
  bool dock_chooser_open = false;
  std::uint8_t dock_chooser_hot = 255;
};

// A pane holding one tab; strip height from the current UI metrics.
Pane new_pane(std::uint32_t id, Tab tab, float width);

// The active tab. An active index outside the tabs is an internal fault.
Tab& active_tab(Pane& pane);
const Tab& active_tab(const Pane& pane);

// Exactly one tab, and it shows the start page.
bool is_welcome_only(std::span<const Tab> tabs);
// The tabs the strip draws: none for a pane showing only the start page.
std::span<const Tab> tab_strip_tabs(const Pane& pane);
// The plain folder tab a preview or info panel takes its item from: the
// last active one when it is still there, else the first one.
std::optional<std::size_t> source_folder_tab_index(const Pane& pane);

// The header band below the tab strip, and a text line's height.
struct ToolbarHeight {
  float band = 0.0F;
  float line = 0.0F;
};
ToolbarHeight pane_toolbar_height(float toolbar_reveal, float rename_bar_height);

}  // namespace quorin::ui
