/*
 * Commits the typed filter so that the rebuild starts with it and no hovered row.
 */
#include "fs/rows/filter_text.h"

#include "fs/rows/view_rows.h"

namespace quorin::fs {

void apply_filter_text(FileTab& tab, const TabContext& ctx, const base::Clock& clock) {
  tab.filter_text = tab.filter_field.text;
  tab.hovered_row.reset();
  rebuild_and_relabel(tab, ctx, clock);
}

}  // namespace quorin::fs
