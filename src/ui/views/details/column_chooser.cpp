/*
 * Lists the columns a pane's chooser offers and flips one of them between shown and hidden. Both
 * functions start from the window's set for the folder or This PC variant and share the rule that
 * the last visible column stays.
 */
#include "ui/views/details/column_chooser.h"

#include <algorithm>
#include <utility>

#include "store/settings/column_set.h"
#include "ui/views/shared_labels/column_labels.h"
#include "ui/views/file_view/detail_columns.h"
#include "ui/views/file_view/pane_tree.h"

namespace quorin::ui {

std::vector<ColumnChooserItem> column_menu_items(const std::optional<store::ColumnsBook>& own, const PaneNode& panes,
                                                 std::uint32_t pane_id) {
  const Pane* pane = find_pane(panes, pane_id);
  // A pane without tabs has no active tab to read a location from, so it gets no items either.
  if (pane == nullptr || pane->tabs.empty()) return {};
  const std::string_view location = active_tab(*pane).location;
  const ColumnTitleContext context = location_class(location);
  const store::ColumnSet set = window_column_set(own, location.empty());
  std::vector<ColumnChooserItem> items;
  items.reserve(set.order.size());
  for (const ColumnKind kind : set.order) {
    items.push_back({column_title(kind, context), kind, column_shown(set, kind), !is_last_visible_column(set, kind)});
  }
  return items;
}

bool toggle_column(const WindowColumnSets& sets, std::uint8_t variant, store::ColumnKind kind) {
  store::ColumnSet set = window_column_set(sets.own, variant == store::kThisPcColumns);
  const bool held = std::find(set.order.begin(), set.order.end(), kind) != set.order.end();
  // This check comes before the flip because the flip itself would hide the last column just as
  // readily.
  if (!held || is_last_visible_column(set, kind)) return false;
  // Exclusive or turns the kind's bit over, so the same call hides a shown column and shows a
  // hidden one.
  set.hidden ^= *store::column_kind_bit(static_cast<std::uint8_t>(kind));
  return set_column_set(sets, variant, std::move(set));
}

}  // namespace quorin::ui
