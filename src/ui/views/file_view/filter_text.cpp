/*
 * Applies the typed filter. The text is copied before the rebuild, and the hover is dropped
 * because a row index may then mean another item.
 */
#include "ui/views/file_view/filter_text.h"

#include "fs/rows/view_rows.h"
#include "ui/views/file_view/tab_rows.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

void apply_filter_text(Tab& tab, const ui::TabContext& ctx, const base::Clock& clock) {
  tab.filter_text = tab.filter_field.text;
  tab.hovered_row.reset();
  ui::rebuild_and_relabel(tab, ctx, clock);
}

}  // namespace quorin::ui
