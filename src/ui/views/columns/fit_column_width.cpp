/*
 * Works out how wide a column of the columns view must be to show its content whole. The tab-based
 * function gathers measured names, tag counts and archive flags for the column's entries, plus the
 * label widths of its group headers, and hands them to the pure calculation, which takes the
 * widest and turns it into a width free of the zoom factor. Entries past `kColumnFitEntries` are
 * never measured, but group headers are all counted.
 */
#include "ui/views/columns/fit_column_width.h"

#include <algorithm>
#include <string>
#include <vector>

#include "fs/archives/archive_browsable.h"
#include "ui/views/file_view/view_metrics.h"
#include "fs/tabs/column_view.h"
#include "store/tags/shared_tags.h"
#include "ui/views/details/row_decorations.h"
#include "ui/views/icons/icon_cell_geometry.h"
#include "ui/views/file_view/row_shaping.h"
#include "text/text_layout.h"

namespace quorin::ui {

// `entries.first` throws nothing away silently wrong: the count is cut to the span's size first,
// because asking a span for more elements than it has is undefined.
std::optional<float> fitted_column_width(std::span<const ColumnFitEntry> entries,
                                         std::span<const ColumnFitGroup> groups, float zoom, float mark_width) {
  if (entries.empty() && groups.empty()) {
    return std::nullopt;
  }
  float largest = 0.0F;
  for (const ColumnFitEntry& e : entries.first(std::min(entries.size(), kColumnFitEntries))) {
    largest = std::max(largest, e.name_width + columns_row_prefix(e.folder, e.tag_count, e.archive, mark_width));
  }
  for (const ColumnFitGroup& g : groups) {
    // A title counts as at least 38 wide, and the fixed parts add 63. A title of 50 with a count
    // of 10 needs 50 + 48 + 8 + 10 + 6 + 1 = 123.
    largest = std::max(largest, std::max(38.0F, g.title_width) + 48.0F + 8.0F + g.count_width + 6.0F + 1.0F);
  }
  // Measured widths include the zoom, so it is divided out: 299 at zoom 2 gives 300 / 2 = 150. The
  // floor of 0.01 keeps a zero zoom from dividing by zero.
  return std::clamp((largest + 1.0F) / std::max(0.01F, zoom), 100.0F, 600.0F);
}

namespace {

std::string_view base_name(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  // A path without a slash, or one that ends in a slash, comes back whole, so the name is empty
  // only for an empty path.
  return slash == std::string_view::npos || slash + 1 == path.size() ? path : path.substr(slash + 1);
}

}  // namespace

std::optional<float> fit_column_width(const Tab& tab, const MeasureName& measure, std::size_t column) {
  const std::vector<std::uint32_t> rows = fs::column_entries(tab, column);
  std::vector<ColumnFitEntry> entries;
  entries.reserve(std::min(rows.size(), kColumnFitEntries));
  for (std::size_t i = 0; i < rows.size() && i < kColumnFitEntries; ++i) {
    const fs::DirEntry& e = tab.entries[rows[i]];
    const std::optional<float> width = measure(base_name(e.path));
    // A name that cannot be measured counts as 0 wide, yet its entry still claims the room of its
    // row prefix.
    entries.push_back(ColumnFitEntry{.name_width = width.value_or(0.0F),
                                     .folder = e.is_folder,
                                     .tag_count = store::path_tag_colors(e.path).count,
                                     .archive = fs::archive_browsable(e)});
  }
  std::vector<ColumnFitGroup> groups;
  const auto width_of = [](const TabLabel& label) { return label.layout ? text::text_width(*label.layout) : 0.0F; };
  for (std::size_t g = 0; g < fs::column_groups(tab, column).size(); ++g) {
    groups.push_back(ColumnFitGroup{.title_width = width_of(column_group_label(tab, column, g)),
                                    .count_width = width_of(column_group_count_label(tab, column, g))});
  }
  return fitted_column_width(entries, groups, ui::zoom_percent(tab).factor, archive_mark_width());
}

}  // namespace quorin::ui
