#include "ui/views/details/columns_in_view.h"

#include <array>

#include "ui/views/details/details_view.h"
#include "ui/views/details/fit_detail_columns.h"

namespace quorin::ui {

namespace {

using store::ColumnKind;

// Which kinds give way first when room is short: in a folder the counts,
// then Age (Date Modified says it too), Type, Size; This PC keeps its space
// figures longest.
constexpr std::array kFolderOrder{ColumnKind::Folders, ColumnKind::Files, ColumnKind::Age, ColumnKind::Type,
                                  ColumnKind::Size,    ColumnKind::Date,  ColumnKind::Drive};
constexpr std::array kThisPcOrder{ColumnKind::Age,   ColumnKind::Date,  ColumnKind::Type,   ColumnKind::Drive,
                                  ColumnKind::Files, ColumnKind::Size, ColumnKind::Folders};

std::uint8_t bit(ColumnKind kind) { return static_cast<std::uint8_t>(1u << static_cast<unsigned>(kind)); }

bool lists_no_folder(const Tab& tab) { return tab.folder_count == 0 || !tab.show_folders; }

}  // namespace

ColumnsInView columns_in_view(const Pane& pane, float list_width) {
  ColumnsInView out{pane.columns, details_name_width(pane, list_width), 0.0F};
  if (pane.tabs.empty()) return out;
  const auto give_way = [&](ColumnKind kind) {
    if (!column_shown(out.set, kind)) return;
    out.set.hidden |= bit(kind);
    const float room = detail_column_width(pane.column_widths, kind) + 12.0F;
    out.name_width += room;
    out.room_given += room;
  };
  const Tab& tab = active_tab(pane);
  const bool this_pc = tab.location.empty();
  if (!this_pc && lists_no_folder(tab)) {
    give_way(ColumnKind::Folders);
    give_way(ColumnKind::Files);
  }
  // The width the columns were last fitted to, so that every caller lays
  // out the same columns whatever width it holds.
  const float width = pane.columns_width > 0.0F ? pane.columns_width : list_width;
  for (const ColumnKind kind : this_pc ? kThisPcOrder : kFolderOrder) {
    if (fit_detail_columns(out.set, width).name_width >= kReadableNameColumn) break;
    give_way(kind);
  }
  return out;
}

}  // namespace quorin::ui
