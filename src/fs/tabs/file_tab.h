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
#include "fs/listing/folder_listing.h"
#include "fs/tabs/folder_view.h"
#include "fs/listing/icon_key.h"
#include "fs/locations/location.h"
#include "fs/tabs/preview_view.h"
#include "fs/tabs/tab_change.h"
#include "fs/tabs/view_enums.h"
#include "fs/rows/name_key_cache.h"
#include "fs/rows/view_row.h"

namespace quorin::fs {

class ListingHandoff;

// Items to select once they appear in the listing (after a create, paste or
// rename).
struct PendingReveal {
  std::vector<std::string> select;
  std::optional<std::string> cursor;
  std::optional<std::string> anchor;
};

// The folder model of one tab of a pane. Every kind of tab is this record:
// a folder tab lists its location; preview, terminal and sidebar-section
// tabs sit on a virtual location (a preview carries its sub-view here, a
// terminal's session belongs to the window's side of the tab). What the
// tab's view shows it by (labels, scroll offsets, hover, animations) is the
// window's side of the tab too; the model notes in `changes` what that side
// has to follow. Only the UI thread touches a tab; workers get copies of the
// cancel and live flags and the load generation.
struct FileTab {
  // Identity, location and names.
  std::uint64_t tab_id = 0;
  Location location;
  std::string display_name;
  Location breadcrumb_base;
  std::vector<Location> breadcrumb_parts;
  std::size_t breadcrumb_shown = 0;
  std::unique_ptr<PreviewView> preview;
  // What is selected in the text or spreadsheet preview the tab shows (in
  // its panel, or as a preview tab).
  TextPreviewSelection text_selection{};
  SheetSelection sheet_selection{};
  CellTextRange cell_text_selection{};
  bool folder_views_off = false;
  bool opened_in_background = false;

  // History.
  std::vector<Location> history;
  std::size_t history_index = 0;
  std::vector<std::pair<Location, std::string>> cursor_memory;  // (folder, cursor path), most recent last

  // Listing and entries.
  std::vector<DirEntry> entries;
  ListingExtra listing_extra;
  std::vector<std::string> sort_names;  // lower-cased names, one per entry
  std::map<std::string, std::vector<std::size_t>, std::less<>> children;  // folder -> entry indices
  std::set<std::string, std::less<>> loaded_folders;
  std::set<std::string, std::less<>> expanded;
  std::map<std::string, base::CancelToken, std::less<>> child_loads_in_flight;
  std::deque<std::string> child_load_queue;  // folders waiting for a child load
  bool big_directory = false;
  bool expanded_view = false;
  bool expand_all_pending = false;
  std::unordered_set<IconKey, IconKeyHash> icon_keys;
  // How many of the first entries the listing that brought them gave
  // their icon keys for, in icon_keys already (until refill_icon_keys).
  std::size_t icon_keys_listed = 0;
  std::unique_ptr<PendingReveal> pending_reveal;

  // Loading and background work.
  std::uint64_t load_generation = 0;
  base::CancelToken cancel_flag;
  std::shared_ptr<std::atomic<bool>> live_flag = std::make_shared<std::atomic<bool>>(true);
  bool loading = false;
  bool loading_since_start = false;
  bool listing_wanted = false;   // the next frame lists the location in the background
  // A listing of the location that outlasted the wait for it, still on its
  // worker: the tab's window takes it in when it arrives.
  std::shared_ptr<ListingHandoff> listing_handoff;
  // That listing refreshes the rows the tab shows: they stay, with the
  // user's place, until it lands (the tab is not loading meanwhile).
  bool listing_refreshes = false;
  std::uint8_t listing_status = 0;
  std::optional<std::string> pending_listing_path;
  // Where the cursor goes once the listing the tab is loading lands.
  std::optional<std::string> pending_cursor_path;

  // Rows, groups and counts.
  std::vector<ViewRow> rows;
  std::vector<RowGroup> groups;
  std::vector<std::uint32_t> flat_order;
  std::map<std::string, std::set<GroupKey>, std::less<>> folded_groups;
  // The group whose fold or unfold is playing: laid out open, whatever
  // `folded_groups` says, until the view lets it go.
  std::optional<GroupRef> group_held_open;
  std::uint64_t folder_count = 0;
  std::uint64_t file_count = 0;
  std::uint64_t layout_generation = 0;
  std::uint64_t groups_revision = 0;  // counts every regrouping of the rows or the columns
  bool filter_invalid = false;

  // View settings.
  ViewMode view_mode = ViewMode::Details;
  std::uint8_t view_variant = 0;
  std::uint32_t icon_level = 0;
  // The icon size of `icon_level` in pixels, kept so the level can be found
  // again when the configured sizes change (0 until a level is set).
  std::uint16_t icon_level_size = 0;
  std::array<std::uint16_t, 3> zoom_percent{100, 100, 100};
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

  // Filter, selection and cursor.
  std::string filter_text;  // the filter in force
  std::set<std::string, std::less<>> selection;
  std::optional<std::string> cursor;
  std::optional<std::string> range_anchor;
  std::optional<std::string> range_end;
  // The filter bar's footer text: the counts, the selection and whether
  // the listing was cut short.
  std::string status_text;

  // The columns view's stack: each column's folder and highlighted item,
  // the active column, the rows each column lists (entry indices) and,
  // when grouping is on, each column's groups; rebuilt from the stack.
  std::vector<Location> column_paths;
  std::vector<std::optional<std::string>> column_cursors;
  std::size_t active_column_index = 0;
  std::vector<std::vector<std::uint32_t>> column_rows;
  std::vector<std::vector<RowGroup>> column_group_lists;

  // The sort keys of `sort_names`, kept across sorts; sorting a const tab
  // may still add keys to it.
  mutable NameKeyCache sort_keys;

  // What changed for the tab's view since it last looked, oldest first.
  std::vector<TabChange> changes;
};

// Notes a change for the tab's view: of a kind alone, at a count, column or
// entry (and row), with a zoom ratio, or with a path.
void note_change(FileTab& tab, TabChange::Kind kind, std::size_t at = 0, std::size_t row = 0);
void note_zoom_scaled(FileTab& tab, float ratio);
void note_cursor_placed(FileTab& tab, std::string path);

// A tab on a location with a listing: not This PC, not a preview and not a
// sidebar section.
bool is_folder_tab(const FileTab& tab);

// The path of the entry a row shows; none past the last row.
std::optional<std::string> entry_path_at_row(const FileTab& tab, std::size_t row);

// The tab's view settings as a folder-view record.
FolderView capture_view(const FileTab& tab);

}  // namespace quorin::fs
