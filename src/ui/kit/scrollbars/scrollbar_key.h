#pragma once

#include <cstddef>
#include <cstdint>

namespace quorin::ui {

// Which scrollbar of a file view: the list, grid or gallery bar; the bar of
// one column of the columns view; that view's horizontal bar.
enum class ScrollbarKind : std::uint8_t { View = 0, Column = 1, ColumnsStrip = 2 };

struct ScrollbarKey {
  std::uint32_t pane_id = 0;
  ScrollbarKind kind = ScrollbarKind::View;
  std::size_t column = 0;  // only for column bars
};

// The same bar: the column counts only for column bars.
inline bool scrollbar_key_eq(const ScrollbarKey& a, const ScrollbarKey& b) {
  return a.pane_id == b.pane_id && a.kind == b.kind && (a.kind != ScrollbarKind::Column || a.column == b.column);
}

}  // namespace quorin::ui
