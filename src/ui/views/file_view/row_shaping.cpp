/*
 * Keeps the shaped labels of a tab's rows and groups ready, so painters only look them up.
 * row_cache has one slot per entry, indexed by entry and not by row, and shaped_row_window queues
 * the shaped entries from oldest to newest, which is the order of eviction. ensure_rows_shaped and
 * ensure_entries_shaped fill empty slots, reshape_stat_cells replaces a filled one, and
 * entry_row_refs reads them. Group labels live in lists of their own that reshape_item_labels
 * rebuilds as a whole.
 */
#include "ui/views/file_view/row_shaping.h"

#include <algorithm>

#include "fs/rows/group_key.h"
#include "fs/tabs/column_view.h"
#include "fs/rows/row_cell_texts.h"
#include "ui/views/file_view/view_metrics.h"
#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "fs/rows/type_texts.h"
#include "store/settings/column_kind.h"
#include "store/settings/look_settings.h"
#include "base/profile_span.h"

namespace quorin::ui {

namespace {

ItemMetrics item_metrics(const Tab& tab, float max_width) {
  return ItemMetrics{.font_size = zoomed_font_size(tab), .line_height = item_size(tab), .max_width = max_width};
}

// Row, cell and group labels are shaped to this one width and not to their column's, so the checks
// for stale labels need no column width.
constexpr float kLabelWidth = 4096.0F;
constexpr float kEllipsisWidth = 64.0F;

// The label is static, so references to it outlive the call and can be handed to painters.
const TabLabel& empty_label() {
  static const TabLabel empty;
  return empty;
}

}  // namespace

std::shared_ptr<ShapedRow> shape_row_labels(const fs::DirEntry& e, std::string second, const ItemLabelShaper& shape,
                                            const ItemMetrics& metrics) {
  auto row = std::make_shared<ShapedRow>();
  const auto label = [&](std::string text) { return make_item_label(shape, std::move(text), metrics); };
  // The cells come by position: 0 name, 1 type, 2 date, 4 folders, 5 files, 6 size. Cell 3 is not
  // used, and each text is moved out just once.
  fs::RowCellTexts texts = fs::row_cell_texts(e, e.kind_text);
  row->name = label(std::move(texts.cells[0]));
  using store::ColumnKind;
  const auto cell = [&](ColumnKind kind, std::string text) {
    row->cells[static_cast<std::size_t>(kind)] = label(std::move(text));
  };
  cell(ColumnKind::Date, std::move(texts.cells[2]));
  cell(ColumnKind::Type, std::move(texts.cells[1]));
  cell(ColumnKind::Folders, std::move(texts.cells[4]));
  cell(ColumnKind::Files, std::move(texts.cells[5]));
  cell(ColumnKind::Size, std::move(texts.cells[6]));
  if (!second.empty()) row->second = label(std::move(second));
  if (texts.extra && !texts.extra->empty()) row->extra = label(std::move(*texts.extra));
  return row;
}

void reset_row_cache(Tab& tab) {
  // Both are emptied together: an index left in the window would later evict a row shaped for the
  // new entries.
  tab.row_cache.assign(tab.entries.size(), nullptr);
  tab.shaped_row_window.clear();
}

void grow_row_cache(Tab& tab) {
  // Relies on new entries being appended, so that old indexes still match their rows and the
  // window stays valid.
  if (tab.row_cache.size() < tab.entries.size()) tab.row_cache.resize(tab.entries.size());
}

namespace {

void evict_beyond_limit(Tab& tab) {
  // Goes by shaping order, not by last use: with a limit of 2, shaping entries 7, 8 and 9 drops 7
  // even if it was drawn a moment ago.
  while (tab.shaped_row_window.size() > tab.shaped_row_limit) {
    const std::uint32_t old = tab.shaped_row_window.front();
    tab.shaped_row_window.pop_front();
    // The cache may have shrunk since this index was queued.
    if (old < tab.row_cache.size()) tab.row_cache[old].reset();
  }
}

}  // namespace

namespace {

// Readies the cache for shaping at the tab's current item size and shapes
// each entry `next` yields that is not cached yet.
template <typename Entries>
void shape_entries(Tab& tab, const TabContext& ctx, Entries each_entry) {
  const float font_size = zoomed_font_size(tab);
  if (font_size != tab.row_font_size) {
    reset_row_cache(tab);
    tab.ellipsis_label.reset();
    tab.row_font_size = font_size;
  }
  if (!tab.ellipsis_label && ctx.shape_item_label) {
    tab.ellipsis_label = ctx.shape_item_label("…", item_metrics(tab, kEllipsisWidth));
  }
  // Must come before the entries are visited, because the callback checks an index against entries
  // and then uses it on row_cache.
  if (tab.row_cache.size() != tab.entries.size()) tab.row_cache.resize(tab.entries.size());
  const ItemMetrics metrics = item_metrics(tab, kLabelWidth);
  each_entry([&](std::size_t e) {
    // A cached entry is skipped without moving in the window, so asking for it again does not
    // delay its eviction.
    if (e >= tab.entries.size() || tab.row_cache[e]) return;
    tab.row_cache[e] = shape_row_labels(tab.entries[e], fs::entry_secondary_path(tab, e), ctx.shape_item_label, metrics);
    tab.shaped_row_window.push_back(static_cast<std::uint32_t>(e));
    // A request for more rows than the limit evicts its own first rows before it ends.
    // row_shaping_budget therefore stays above the visible row count.
    evict_beyond_limit(tab);
  });
}

}  // namespace

void ensure_rows_shaped(Tab& tab, const TabContext& ctx, std::size_t first, std::size_t end) {
  const base::ProfileSpan span("ensure_rows_shaped");
  shape_entries(tab, ctx, [&](const auto& shape) {
    // A start at or past the row count shapes nothing, and an end beyond it is cut back.
    const std::size_t stop = std::min(end, tab.rows.size());
    for (std::size_t r = first; r < stop; ++r) shape(tab.rows[r].entry);
  });
}

void ensure_entries_shaped(Tab& tab, const TabContext& ctx, std::span<const std::size_t> entries) {
  shape_entries(tab, ctx, [&](const auto& shape) {
    for (const std::size_t e : entries) shape(e);
  });
}

std::size_t row_shaping_budget(std::size_t visible_rows) {
  // With 50 visible rows four screens are at most 200, so the margin wins with 306. The fourfold
  // term can win only from 86 rows on, where 344 passes 342.
  return std::max(std::min(4 * visible_rows, kShapedRowLimit), visible_rows + 256);
}

void set_shaped_row_limit(Tab& tab, std::size_t limit) {
  tab.shaped_row_limit = limit;
  // A lowered limit takes effect at once, without waiting for the next shaping.
  evict_beyond_limit(tab);
}

void reshape_stat_cells(Tab& tab, const TabContext& ctx, std::size_t entry) {
  // An unshaped row needs nothing here, since it reads the entry's current statistics when it is
  // shaped.
  if (entry >= tab.entries.size() || entry >= tab.row_cache.size() || !tab.row_cache[entry]) return;
  // Shaped rows may be shared with a frame being drawn: replace, never edit.
  auto row = std::make_shared<ShapedRow>(*tab.row_cache[entry]);
  const ItemMetrics metrics = item_metrics(tab, kLabelWidth);
  std::array<std::string, 3> texts = fs::stat_cell_texts(tab.entries[entry]);
  using store::ColumnKind;
  // The loop pairs kinds and texts by index, so this order must match the one stat_cell_texts
  // returns.
  const std::array kinds{ColumnKind::Folders, ColumnKind::Files, ColumnKind::Size};
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    row->cells[static_cast<std::size_t>(kinds[i])] = make_item_label(ctx.shape_item_label, std::move(texts[i]), metrics);
  }
  // The window is left alone, so the entry keeps its place in the eviction order and is not queued
  // twice.
  tab.row_cache[entry] = std::move(row);
}

// The result refers into the tab's entries and the cached row without owning either. Use it before
// anything that may evict or replace the row or change the entries.
std::optional<EntryRowRefs> entry_row_refs(const Tab& tab, std::size_t entry) {
  if (entry >= tab.entries.size()) return std::nullopt;
  const ShapedRow* row = entry < tab.row_cache.size() ? tab.row_cache[entry].get() : nullptr;
  if (row == nullptr) {
    const TabLabel& empty = empty_label();
    return EntryRowRefs{tab.entries[entry], empty, empty, empty, empty};
  }
  const auto cell = [row](store::ColumnKind kind) -> const TabLabel& {
    return row->cells[static_cast<std::size_t>(kind)];
  };
  return EntryRowRefs{tab.entries[entry], row->name, cell(store::ColumnKind::Type), cell(store::ColumnKind::Size),
                      cell(store::ColumnKind::Date)};
}

void reshape_item_labels(Tab& tab, const TabContext& ctx) {
  const float font_size = zoomed_font_size(tab);
  // Only these two values are compared, so any change to the group titles or counts must also
  // change groups_revision to show up.
  if (tab.group_labels_revision == tab.groups_revision && font_size == tab.group_label_font_size) return;
  tab.group_labels_revision = tab.groups_revision;
  tab.group_label_font_size = font_size;
  tab.group_labels.clear();
  tab.group_count_labels.clear();
  const ItemMetrics metrics = item_metrics(tab, kLabelWidth);
  const auto shape_groups = [&](std::span<const fs::RowGroup> groups, std::vector<TabLabel>& titles,
                                std::vector<TabLabel>& counts) {
    titles.reserve(groups.size());
    counts.reserve(groups.size());
    for (const fs::RowGroup& group : groups) {
      titles.push_back(make_item_label(ctx.shape_item_label, fs::group_title(group.key, tab.group_by), metrics));
      counts.push_back(make_item_label(ctx.shape_item_label, fs::format_count_short(group.member_count), metrics));
    }
  };
  shape_groups(tab.groups, tab.group_labels, tab.group_count_labels);
  // The outer lists get one slot per column before any is filled, so shape_groups can write to
  // them by column index.
  tab.column_group_labels.assign(tab.column_group_lists.size(), {});
  tab.column_group_count_labels.assign(tab.column_group_lists.size(), {});
  for (std::size_t i = 0; i < tab.column_group_lists.size(); ++i) {
    shape_groups(fs::column_groups(tab, i), tab.column_group_labels[i], tab.column_group_count_labels[i]);
  }
}

const TabLabel& column_group_label(const Tab& tab, std::size_t column, std::size_t group) {
  // Checks the label lists and not the groups, so an index that reshape_item_labels has not
  // covered yet gives the empty label.
  if (column >= tab.column_group_labels.size() || group >= tab.column_group_labels[column].size()) {
    return empty_label();
  }
  return tab.column_group_labels[column][group];
}

const TabLabel& column_group_count_label(const Tab& tab, std::size_t column, std::size_t group) {
  if (column >= tab.column_group_count_labels.size() || group >= tab.column_group_count_labels[column].size()) {
    return empty_label();
  }
  return tab.column_group_count_labels[column][group];
}

}  // namespace quorin::ui
