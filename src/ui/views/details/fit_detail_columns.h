#pragma once

#include "store/settings/column_set.h"
#include "ui/views/file_view/detail_columns.h"

namespace quorin::ui {

// The widths of the seven detail columns and the name column beside them.
struct FittedDetailColumns {
  float name_width = 0.0F;
  DetailColumnWidths widths;
};

// The widths fitted afresh: the shown kinds' default widths and a 280-px
// name column scaled together to the room left after the view's margins
// and the 12-px gap beside each shown column. No column goes below 32 px
// and the name column keeps at least 50 px; hidden kinds keep their
// defaults so that showing one again starts it there.
FittedDetailColumns fit_detail_columns(const store::ColumnSet& set, float available_width);

// The current widths scaled together to a new width, so a column the user
// made wide stays wide. A name column never laid out (0) has no share to
// scale from, and the columns are fitted afresh instead.
FittedDetailColumns rescale_detail_columns(const store::ColumnSet& set, const DetailColumnWidths& widths,
                                           float name_width, float available_width);

}  // namespace quorin::ui
