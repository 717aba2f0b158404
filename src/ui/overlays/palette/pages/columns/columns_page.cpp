/*
 * Builds the rows of the List view columns page from the two column sets, and computes the edited
 * sets that its controls ask for. build_columns_page lays down the scope row, then for each set a
 * header and its columns in order. toggle_column and swap_column do not touch the page: they
 * return a changed copy of a set or nothing, and the page shows the result once it is refreshed.
 * The can_ flags on a row follow the same limits as those two functions, so the two must be
 * changed together.
 */
#include "ui/overlays/palette/pages/columns/columns_page.h"

#include <algorithm>
#include <utility>

#include "i18n/text_lookup.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

using T = i18n::TextId;

// Column labels by kind: the folder set's, then the This PC set's (whose
// kinds stand for the volume columns).
constexpr std::array<T, store::kColumnKindCount> kFolderLabels = {
    T::header_date, T::header_type, T::header_folders, T::header_files, T::header_size, T::header_drive,
    T::header_age};
// Indexed by column_kind_index just like the folder labels, so the same kind can read differently
// in the two sets.
constexpr std::array<T, store::kColumnKindCount> kThisPcLabels = {
    T::header_type, T::header_filesystem, T::header_freespace, T::header_size, T::header_percentfull,
    T::header_drive, T::header_age};

text::TextLayout columns_label(text::FontContext& fonts, T id) { return text::shape_ui_label(fonts, i18n::tr(id)); }

void add_set(ColumnsPage& page, text::FontContext& fonts, const store::ColumnSet& set, std::uint8_t variant) {
  ColumnsRow header;
  header.kind = ColumnsRow::kHeader;
  header.set = variant;
  header.label = columns_label(fonts, variant == store::kThisPcColumns ? T::columns_cat_this_pc : T::columns_cat_normal);
  page.rows.push_back(std::move(header));
  const auto& labels = variant == store::kThisPcColumns ? kThisPcLabels : kFolderLabels;
  for (std::size_t i = 0; i < set.order.size(); ++i) {
    const store::ColumnKind kind = set.order[i];
    ColumnsRow row;
    row.kind = ColumnsRow::kColumn;
    row.set = variant;
    row.column = kind;
    row.label = columns_label(fonts, labels[store::column_kind_index(kind)]);
    // hidden holds one bit per kind, not per position: a kind with index 2 is hidden when the bit
    // of value 4 is set.
    row.visible = (set.hidden & (1u << store::column_kind_index(kind))) == 0;
    // A hidden column can always be switched back on; only the last one still shown is locked.
    row.can_hide = !row.visible || !store::is_last_visible_column(set, kind);
    // Positions count hidden columns too, so a move may swap a column with a hidden neighbour.
    row.can_move_up = i > 0;
    row.can_move_down = i + 1 < set.order.size();
    page.rows.push_back(std::move(row));
  }
}

}  // namespace

ColumnsPage build_columns_page(text::FontContext& fonts, const store::ColumnsBook& shown, bool own_sets) {
  ColumnsPage page;
  page.title = columns_label(fonts, T::palette_columns);
  page.back = columns_label(fonts, T::keybind_back);
  page.reset = columns_label(fonts, T::columns_reset_all);
  page.scope_chips = {columns_label(fonts, T::columns_scope_global), columns_label(fonts, T::columns_scope_window)};
  page.own_sets = own_sets;
  page.at_defaults = std::ranges::all_of(shown.entries, store::is_default_column_set);
  ColumnsRow scope;
  scope.kind = ColumnsRow::kScope;
  scope.label = columns_label(fonts, T::columns_scope);
  page.rows.push_back(std::move(scope));
  add_set(page, fonts, shown.entries[store::kFolderColumns], store::kFolderColumns);
  add_set(page, fonts, shown.entries[store::kThisPcColumns], store::kThisPcColumns);
  return page;
}

void refresh_columns_page(ColumnsPage& page, text::FontContext& fonts, const store::ColumnsBook& shown,
                          bool own_sets) {
  ColumnsPage fresh = build_columns_page(fonts, shown, own_sets);
  // Only the scroll position outlives the refresh, and it must be read before page is overwritten.
  fresh.first_visible = fresh.rows.empty() ? 0 : std::min(page.first_visible, fresh.rows.size() - 1);
  page = std::move(fresh);
}

// The range test comes first, so an index past the rows yields none instead of reading beyond
// them.
std::optional<ColumnRef> columns_page_row(const ColumnsPage& page, std::size_t row) {
  if (row >= page.rows.size() || page.rows[row].kind != ColumnsRow::kColumn) return std::nullopt;
  return ColumnRef{page.rows[row].set, page.rows[row].column};
}

std::optional<store::ColumnSet> toggle_column(const store::ColumnSet& set, store::ColumnKind column) {
  const auto it = std::ranges::find(set.order, column);
  if (it == set.order.end()) return std::nullopt;
  const auto bit = static_cast<std::uint8_t>(1u << store::column_kind_index(column));
  const bool visible = (set.hidden & bit) == 0;
  if (visible && store::is_last_visible_column(set, column)) return std::nullopt;
  store::ColumnSet out = set;
  // Flips just this column's bit: for index 3 the bit is 8, so hidden goes from 5 to 13, and back
  // to 5 the next time.
  out.hidden = static_cast<std::uint8_t>(out.hidden ^ bit);
  return out;
}

// Only the sign of direction counts, and it must not be 0. With the order A, B, C, moving B by -1
// gives B, A, C, while moving A by -1 gives none. hidden needs no change, being kept by kind.
std::optional<store::ColumnSet> swap_column(const store::ColumnSet& set, store::ColumnKind column, int direction) {
  const auto it = std::ranges::find(set.order, column);
  if (it == set.order.end()) return std::nullopt;
  const auto at = static_cast<std::size_t>(it - set.order.begin());
  if ((direction < 0 && at == 0) || (direction > 0 && at + 1 >= set.order.size())) return std::nullopt;
  store::ColumnSet out = set;
  std::swap(out.order[at], out.order[direction < 0 ? at - 1 : at + 1]);
  return out;
}

}  // namespace quorin::ui
