/*
 * Builds the tooltip for a folder's statistics cell in the details view, and tells whether the
 * pointer is over such a cell. Both entry points go through first_item_tooltip and stats_cell, so
 * the yes-or-no answer and the tooltip agree on which cells count. cell_tip then reads the stored
 * scan time, hashes what the tip would show into a key and writes the lines only when that key is
 * not already on screen. Nothing is kept between calls; the caller passes in the key being shown.
 */
#include "ui/window/tooltips/folder_size_tooltip.h"

#include <string>
#include <string_view>

#include "fs/locations/path_hash.h"
#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "i18n/text_lookup.h"
#include "store/dirstats/dir_stats_cache.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/window/tooltips/hovered_item.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// A partial count qualifies as well as a full one, so its stored scan time is looked up too.
bool measured(const fs::DirEntry& entry) {
  return entry.count_state == fs::kCountKnown || entry.count_state == fs::kCountPartial;
}

// Statistics exist once a complete walk of the folder was stored; a walk
// still counting shows its figures under "Scanning…".
// What identifies the tip: the folder, the column and every figure shown.
std::uint64_t cell_key(const fs::DirEntry& entry, ColumnKind column, const std::optional<base::FileTime>& scanned) {
  std::string bytes = entry.path;
  // Every figure that can appear in the lines must go into this array, because a tip with an
  // unchanged key keeps its old lines. All ones stands for "no stored scan", so storing the first
  // scan changes the key even when the counts stay the same.
  const std::uint64_t figures[] = {static_cast<std::uint64_t>(column), entry.count_state, entry.bytes_below,
                                   entry.files_below, entry.folders_below,
                                   scanned ? static_cast<std::uint64_t>(scanned->seconds) : ~std::uint64_t{0}};
  // The separator marks where the variable-length path ends and the fixed-size block of figures
  // begins.
  bytes.push_back('\x1f');
  bytes.append(reinterpret_cast<const char*>(figures), sizeof figures);
  return fs::siphash13(bytes);
}

std::string labelled(TextId label, std::string_view value) {
  std::string line(i18n::tr(label));
  line += "  ";
  line += value;
  return line;
}

std::string figure_line(const fs::DirEntry& entry, ColumnKind column) {
  switch (column) {
    case ColumnKind::Files: return labelled(TextId::tooltip_files, fs::format_grouped_count(entry.files_below));
    case ColumnKind::Folders: return labelled(TextId::tooltip_folders, fs::format_grouped_count(entry.folders_below));
    // The size column lands here. It gives the exact grouped byte count first and the rounded size
    // in brackets.
    default:
      return labelled(TextId::tooltip_size, fs::format_grouped_count(entry.bytes_below) + " " +
                                                std::string(i18n::tr(TextId::tooltip_bytes)) + " (" +
                                                fs::format_byte_size(entry.bytes_below) + ")");
  }
}

// The statistics cell of a folder row under the pointer: its column and
// where it lies in the window.
struct StatsCell {
  ColumnKind column;
  Rect rect;
};
// Indexing the entries is in range because first_item_tooltip checks the index before it calls the
// source.
std::optional<StatsCell> stats_cell(const HoveredItem& item) {
  const fs::DirEntry& entry = item.tab.entries[item.entry];
  if (item.tab.view_mode != fs::ViewMode::Details || !entry.is_folder || !item.tab.hovered_row) return std::nullopt;
  const DetailsListGeometry g = details_list_geometry(item.pane, item.rect.width, item.rect.height);
  const float x = details_list_x(item);
  const std::optional<ColumnKind> column = stats_column_at(g.columns, x);
  if (!column) return std::nullopt;
  const std::optional<ColumnPosition> cell = detail_column_at(g.columns, x);
  // The row's y is a position in the scrolled content, so the scroll offset is subtracted and the
  // list's top added to get a pane-local y.
  const float top = g.list_top - item.tab.list_scroll + details_list_layout(item.tab).row_y(*item.tab.hovered_row);
  // item.x - x recovers the list's left edge within the pane. With the pointer at 320 in the pane
  // and 120 in the list, the list starts at 200, and the cell's own x is added to that.
  return StatsCell{*column, Rect{item.rect.x + (item.x - x) + cell->x, item.rect.y + top, cell->width, g.row_height}};
}

std::optional<TooltipContent> cell_tip(const HoveredItem& item, std::optional<std::uint64_t> shown_key) {
  const std::optional<StatsCell> cell = stats_cell(item);
  if (!cell) return std::nullopt;
  const fs::DirEntry& entry = item.tab.entries[item.entry];
  // An unmeasured folder skips the lookup and so gets the "Scanning…" line, as does a measured one
  // without a stored time.
  const std::optional<base::FileTime> scanned = measured(entry) ? store::dir_stats_stored_at(entry.path) : std::nullopt;
  const std::uint64_t key = cell_key(entry, cell->column, scanned);
  TooltipContent c{.key = key, .anchor = cell->rect};
  // The anchor is still returned with the key, so a tip already on screen can follow its cell when
  // the list scrolls.
  if (shown_key == key) return c;
  c.lines.push_back(scanned ? labelled(TextId::tooltip_last_scan, fs::format_timestamp(scanned))
                            : std::string(i18n::tr(TextId::tooltip_scanning)));
  c.lines.push_back(figure_line(entry, cell->column));
  return c;
}

}  // namespace

std::optional<TooltipContent> folder_size_tooltip(const UiState& ui, const PaneLayout& layout, float pointer_x,
                                                  float pointer_y, std::optional<std::uint64_t> shown_key) {
  return first_item_tooltip(ui, layout, pointer_x, pointer_y,
                            [&](const HoveredItem& item) { return cell_tip(item, shown_key); });
}

bool over_folder_stats_cell(const UiState& ui, const PaneLayout& layout, float pointer_x, float pointer_y) {
  // The empty content is only a signal that a cell was found; no key or text is made for it.
  return first_item_tooltip(ui, layout, pointer_x, pointer_y, [](const HoveredItem& item) {
           return stats_cell(item) ? std::optional<TooltipContent>(TooltipContent{}) : std::nullopt;
         }).has_value();
}

}  // namespace quorin::ui
