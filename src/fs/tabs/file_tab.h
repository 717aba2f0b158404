#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/cancel_token.h"
#include "fs/listing/dir_entry.h"
#include "fs/tabs/tab_hover.h"
#include "fs/listing/folder_listing.h"
#include "fs/layouts/arrangement_cache.h"
#include "fs/tabs/folder_view.h"
#include "fs/listing/icon_key.h"
#include "fs/locations/location.h"
#include "fs/tabs/preview_view.h"
#include "fs/tabs/tab_label.h"
#include "fs/tabs/view_enums.h"
#include "fs/tabs/scroll_marks.h"
#include "fs/rows/name_key_cache.h"
#include "fs/rows/view_row.h"

namespace quorin::fs {

// A shaped row of the row cache; defined by the row-shaping code.
struct ShapedRow;

// One shortcut hint of the start page.
struct WelcomeHint {
  TabLabel action;
  TabLabel chord;
};

// The start page's hints, with the key-map revision and UI language they
// were built for (rebuilt when either changes).
struct WelcomeHints {
  std::vector<WelcomeHint> hints;
  std::uint64_t keymap_revision = 0;
  std::string language;
};

// Items to select once they appear in the listing (after a create, paste or
// rename).
struct PendingReveal {
  std::vector<std::string> select;
  std::optional<std::string> cursor;
  std::optional<std::string> anchor;
};

// One column of the columns view.
struct ColumnWidth {
  float width = 220.0F;
};

// The width a columns-view column had before its grip fitted it to its
// content, with the column and the folder it showed then: a second press
// on the grip of the same column gives that width back.
struct ColumnFitUndo {
  std::size_t column = 0;
  Location folder;
  float width = 220.0F;
};

// The folder model of one tab of a pane. Every kind of tab is this record:
// a folder tab lists its location; preview, terminal and sidebar-section
// tabs sit on a virtual location (a preview carries its sub-view here, a
// terminal's session belongs to the window's side of the tab). Only the
// UI thread touches a tab; workers get copies of the cancel and live flags
// and the load generation.
struct FileTab {
  // Identity, location and names.
  std::uint64_t tab_id = 0;
  Location location;
  std::string display_name;
  TabLabel display_name_label;
  Location breadcrumb_base;
  std::vector<Location> breadcrumb_parts;
  std::vector<TabLabel> breadcrumb_labels;
  std::size_t breadcrumb_shown = 0;
  float breadcrumb_scroll = 0.0F;
  std::unique_ptr<PreviewView> preview;
  bool folder_views_off = false;
  bool opened_in_background = false;
  std::optional<WelcomeHints> welcome_hints;

  // History.
  std::vector<Location> history;
  std::size_t history_index = 0;
  std::vector<std::pair<Location, std::string>> cursor_memory;  // (folder, cursor path), most recent last

  // Listing and entries.
  std::vector<DirEntry> entries;
  ListingExtra listing_extra;
  std::vector<std::string> sort_names;                   // lower-cased names, one per entry
  std::vector<std::shared_ptr<ShapedRow>> row_cache;     // one slot per entry
  std::deque<std::uint32_t> shaped_row_window;  // entry indices in shaping order, oldest first
  std::size_t shaped_row_limit = 4096;          // shaped rows kept; the frame sets it from what is on screen
  float row_font_size = 0.0F;
  std::shared_ptr<const text::TextLayout> ellipsis_label;  // "…" at the item font size
  std::map<std::string, std::vector<std::size_t>, std::less<>> children;  // folder -> entry indices
  std::set<std::string, std::less<>> loaded_folders;
  std::set<std::string, std::less<>> expanded;
  std::map<std::string, base::CancelToken, std::less<>> child_loads_in_flight;
  std::deque<std::string> child_load_queue;  // folders waiting for a child load
  bool big_directory = false;
  bool expanded_view = false;
  bool expand_all_pending = false;
  std::unordered_set<IconKey, IconKeyHash> icon_keys;
  std::unordered_set<IconKey, IconKeyHash> shaped_icon_keys;
  std::unique_ptr<PendingReveal> pending_reveal;

  // Loading and background work.
  std::uint64_t load_generation = 0;
  base::CancelToken cancel_flag;
  std::shared_ptr<std::atomic<bool>> live_flag = std::make_shared<std::atomic<bool>>(true);
  bool loading = false;
  bool loading_since_start = false;
  bool listing_wanted = false;   // the next frame lists the location in the background
  std::uint8_t listing_status = 0;
  std::optional<std::string> pending_listing_path;

  // Rows, groups and counts.
  std::vector<ViewRow> rows;
  std::vector<RowGroup> groups;
  std::vector<std::uint32_t> flat_order;
  std::map<std::string, std::set<GroupKey>, std::less<>> folded_groups;
  std::uint64_t folder_count = 0;
  std::uint64_t file_count = 0;
  std::uint64_t layout_generation = 0;
  bool groups_changed = false;
  bool filter_invalid = false;
  std::optional<GroupFoldAnimation> group_animation;
  // One title and one item count per group, shaped for the group headers
  // at the font size they were shaped at.
  std::vector<TabLabel> group_labels{};
  std::vector<TabLabel> group_count_labels{};
  float group_label_font_size = 0.0F;
  std::optional<std::size_t> hovered_row;
  std::optional<std::size_t> pressed_row;

  // View settings.
  ViewMode view_mode = ViewMode::Details;
  std::uint8_t view_variant = 0;
  std::uint32_t icon_level = 0;
  // The icon size of `icon_level` in pixels, kept so the level can be found
  // again when the configured sizes change (0 until a level is set).
  std::uint16_t icon_level_size = 0;
  // The level the icons view shows: glides between levels (a fraction lies
  // between two) and jumps where no transition is wanted.
  float shown_icon_level = 0.0F;
  ArrangementCache arrangement_cache;
  std::array<std::uint16_t, 3> zoom_percent{100, 100, 100};
  float zoom = 1.0F;
  float preview_pan_x = 0.0F;
  float preview_pan_y = 0.0F;
  float preview_rotation = 0.0F;
  std::uint16_t current_page = 0;
  std::map<std::string, float, std::less<>> item_zooms;
  std::map<std::string, float, std::less<>> item_rotations;
  SortKey sort_key = SortKey::Name;
  bool sort_ascending = true;
  FolderPlacement placement = FolderPlacement::FoldersFirst;
  GroupBy group_by = GroupBy::None;
  bool show_folders = true;
  bool show_files = true;
  std::uint8_t preview_side = 3;  // 0 left, 1 right, 2 top, 3 bottom
  float preview_size = 280.0F;
  bool preview_hidden = true;
  bool column_preview_hidden = false;
  float info_strip_height = 0.0F;  // 0: automatic
  bool info_strip_hidden = false;
  float gallery_strip_size = 64.0F;
  float gallery_panel_width = 220.0F;
  std::uint8_t gallery_strip_side = 0;
  std::uint8_t gallery_details_side = 3;
  bool gallery_strip_sliding = false;
  bool gallery_details_hidden = false;
  FolderView current_view;

  // Filter, selection, cursor and scroll.
  std::string filter_text;  // the filter in force
  std::set<std::string, std::less<>> selection;
  std::optional<std::string> cursor;
  std::optional<std::string> range_anchor;
  std::optional<std::string> range_end;
  bool cursor_scroll_pending = false;
  float list_scroll = 0.0F;
  std::optional<ScrollMarks> scroll_marks;
  float gallery_index = 0.0F;
  float gallery_target = 0.0F;
  // Set by code that places the gallery freely (a drag or wheel over the
  // strip); the next frame step leaves the target where it was put.
  bool gallery_target_pinned = false;
  std::vector<Location> column_paths;
  std::vector<std::optional<std::string>> column_cursors;
  std::vector<float> column_scrolls;
  std::vector<ColumnWidth> column_widths;
  std::size_t active_column_index = 0;
  float columns_scroll_x = 0.0F;
  // The rows each column lists (entry indices) and, when grouping is on,
  // each column's groups; rebuilt from the column stack.
  std::vector<std::vector<std::uint32_t>> column_rows;
  std::vector<std::vector<RowGroup>> column_group_lists;
  // The columns view's preview column: the width the user dragged it to
  // (kept once set), and the width it has now.
  float column_preview_user_width = 0.0F;
  bool column_preview_user_set = false;
  float column_preview_width = 0.0F;
  // The column whose right edge the pointer is on (its resize grip shows).
  std::optional<std::size_t> columns_active_edge;
  // How far a sliding gallery strip has come out (0 hidden, 1 out), the
  // gallery area's extra top offset, the info panel's scroll offsets and
  // how far the strip's side chooser has fanned out.
  float gallery_strip_reveal = 1.0F;
  float gallery_top_offset = 0.0F;
  float gallery_info_scroll_x = 0.0F;
  float gallery_info_scroll_y = 0.0F;
  float gallery_side_fan = 0.0F;

  // Labels.
  TabLabel folder_count_label;
  TabLabel file_count_label;
  std::optional<TabLabel> hidden_count_label;
  TabLabel status_label;
  std::optional<TabLabel> listing_status_label;
  std::optional<TabLabel> loading_label;

  std::optional<ColumnFitUndo> column_fit_undo;

  // The sort keys of `sort_names`, kept across sorts; sorting a const tab
  // may still add keys to it.
  mutable NameKeyCache sort_keys;

  // The pointer's markers beside the hovered row, kept by hover tracking.
  TabHoverMarks hover_marks;
};

// A tab on a location with a listing: not This PC, not a preview and not a
// sidebar section.
bool is_folder_tab(const FileTab& tab);
// The tab shows items of several folders in one list: expanded mode or the
// merged Trash.
bool is_flat_listing(const FileTab& tab);

// The path of the entry a row shows; none past the last row.
std::optional<std::string> entry_path_at_row(const FileTab& tab, std::size_t row);

// The tab's view settings as a folder-view record.
FolderView capture_view(const FileTab& tab);

}  // namespace quorin::fs
