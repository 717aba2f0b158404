/*
 * Builds the drawable labels of a tab's rows on demand and keeps them in a bounded cache.
 * ensure_rows_shaped maps each row to its entry, shapes the missing ones through shape_row_labels,
 * and notes them in row_cache_order, whose front is the next to be evicted. Slots belong to
 * entries and not to rows, so a new row order alone leaves the cache usable.
 */
#include "fs/rows/row_shaping.h"

#include "fs/rows/shaped_row.h"
#include "fs/rows/size_texts.h"
#include "fs/rows/time_texts.h"
#include "store/settings/column_kind.h"

namespace quorin::fs {

namespace {

std::string count_text(const DirEntry& e, std::uint64_t value) {
  // A partial count gives an empty text here, just like a file or a folder still being counted.
  if (!e.is_folder || e.count_state != kCountKnown) return {};
  return format_grouped_count(value);
}

std::shared_ptr<ShapedRow> shape_row_labels(const DirEntry& e, std::string second, const LabelShaper& shape) {
  auto row = std::make_shared<ShapedRow>();
  row->name = make_label(shape, e.name);
  using store::ColumnKind;
  auto cell = [&](ColumnKind kind, std::string text) {
    row->cells[static_cast<std::size_t>(kind)] = make_label(shape, std::move(text));
  };
  cell(ColumnKind::Date, format_timestamp(e.modified));
  cell(ColumnKind::Type, e.kind_text);
  cell(ColumnKind::Folders, count_text(e, e.folders_below));
  cell(ColumnKind::Files, count_text(e, e.files_below));
  cell(ColumnKind::Size, e.is_folder ? std::string() : format_byte_size(e.size));
  if (!second.empty()) row->second = make_label(shape, std::move(second));
  return row;
}

}  // namespace

void reset_row_cache(FileTab& tab) {
  tab.row_cache.assign(tab.entries.size(), nullptr);
  tab.row_cache_order.clear();
}

std::string entry_secondary_path(const FileTab& tab, std::size_t entry) {
  if (entry >= tab.entries.size()) return {};
  const std::string& path = tab.entries[entry].path;
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  const std::string_view parent = std::string_view(path).substr(0, slash);
  const std::string_view base = tab.location;
  // With location "/home/u", "/home/u/docs/a.txt" has the parent "/home/u/docs" and gives "docs".
  // An entry directly in the location, or outside it, gives an empty text.
  if (parent == base || !parent.starts_with(base)) return {};
  std::string_view rest = parent.substr(base.size());
  if (!base.ends_with('/')) {
    if (!rest.starts_with('/')) return {};  // a sibling whose name merely starts the same
    rest.remove_prefix(1);
  }
  return std::string(rest);
}

void ensure_rows_shaped(FileTab& tab, const TabContext& ctx, std::size_t first, std::size_t end, float font_size) {
  if (font_size != tab.row_font_size) {
    reset_row_cache(tab);
    tab.row_font_size = font_size;
  }
  // Resizing keeps the filled slots, so code that replaces or reorders entries has to call
  // reset_row_cache, or old labels stay under the new entries.
  if (tab.row_cache.size() != tab.entries.size()) tab.row_cache.resize(tab.entries.size());
  const std::size_t stop = std::min(end, tab.rows.size());
  for (std::size_t r = first; r < stop; ++r) {
    const std::uint32_t e = tab.rows[r].entry;
    // A cached row keeps its place in the order, so eviction goes by when a row was shaped and not
    // by when it was last used.
    if (e >= tab.entries.size() || tab.row_cache[e]) continue;
    tab.row_cache[e] = shape_row_labels(tab.entries[e], entry_secondary_path(tab, e), ctx.shape_label);
    tab.row_cache_order.push_back(e);
    while (tab.row_cache_order.size() > kRowCacheCapacity) {
      const std::uint32_t old = tab.row_cache_order.front();
      tab.row_cache_order.pop_front();
      // The cache may have shrunk since this index was queued, so it can lie past the end.
      if (old < tab.row_cache.size()) tab.row_cache[old].reset();
    }
  }
}

}  // namespace quorin::fs
