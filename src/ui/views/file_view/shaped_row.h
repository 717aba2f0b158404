#pragma once

#include <array>
#include <optional>

#include "ui/kit/labels/tab_label.h"
#include "store/settings/column_kind.h"

namespace quorin::ui {

// The pre-shaped texts of one entry's row, so painting a row shapes
// nothing: its name, one cell text per detail column (Age has none), in
// the Trash view a second label after the name, and the extra text some
// rows have (a volume's dash).
struct ShapedRow {
  TabLabel name;
  std::array<TabLabel, store::kColumnKindCount> cells;
  std::optional<TabLabel> second;
  std::optional<TabLabel> extra;
};

}  // namespace quorin::ui
