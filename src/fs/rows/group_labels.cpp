/*
 * Rebuilds a tab's group labels in two parallel lists, where index i of each belongs to group i.
 */
#include "fs/rows/group_labels.h"

#include "fs/rows/size_texts.h"
#include "fs/rows/type_texts.h"

namespace quorin::fs {

void reshape_group_labels(FileTab& tab, const TabContext& ctx, float font_size) {
  // Exact float comparison is enough, since the stored size is the value passed at the last
  // rebuild; clearing the flag below makes repeat calls cheap.
  if (!tab.groups_changed && font_size == tab.group_label_font_size) return;
  tab.groups_changed = false;
  tab.group_label_font_size = font_size;
  tab.group_labels.clear();
  tab.group_count_labels.clear();
  tab.group_labels.reserve(tab.groups.size());
  tab.group_count_labels.reserve(tab.groups.size());
  for (const RowGroup& group : tab.groups) {
    tab.group_labels.push_back(make_label(ctx.shape_label, group_title(group.key, tab.group_by)));
    tab.group_count_labels.push_back(make_label(ctx.shape_label, format_count_short(group.member_count)));
  }
}

}  // namespace quorin::fs
