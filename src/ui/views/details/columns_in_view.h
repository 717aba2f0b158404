#pragma once

#include "store/settings/column_set.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

// The detail columns as a details view lays them out for what it lists: the
// pane's set less the kinds that give way to the name column, and the name
// column grown by the room they leave. The count columns give way while no
// listed row is a folder, since every cell of theirs would stay blank; in a
// list too narrow for a readable name beside every shown column, the kinds
// that tell least give way in turn until a fresh fit leaves the name column
// `kReadableNameColumn`. The pane's stored widths stay as they are, so a
// kind that comes back takes its width again.
struct ColumnsInView {
  store::ColumnSet set;
  float name_width = 0;
  float room_given = 0;  // what the kinds that gave way left to the name
};
ColumnsInView columns_in_view(const Pane& pane, float list_width);

// The name column stays readable at this width: its marks take 42 px and
// the text keeps room for about ten letters.
inline constexpr float kReadableNameColumn = 120.0F;

}  // namespace quorin::ui
