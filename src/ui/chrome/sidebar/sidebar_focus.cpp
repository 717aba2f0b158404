/*
 * Writes the focus entry straight into the focus state instead of going through focus_entry_at, so
 * nothing is scrolled here.
 */
#include "ui/chrome/sidebar/sidebar_focus.h"

namespace quorin::ui {

void focus_last_section_row(SidebarFocusTarget& sidebar, std::size_t section_index) {
  const auto section = sidebar.section_rows(section_index);
  // Without the check for no rows, rows - 1 below would wrap round.
  if (!section || section->rows == 0) return;
  sidebar.focus_state().focus = SidebarFocusEntry{.kind = SidebarFocusEntry::Kind::Row,
                                                  .section_kind = section->kind,
                                                  .row = static_cast<std::uint32_t>(section->rows - 1)};
}

}  // namespace quorin::ui
