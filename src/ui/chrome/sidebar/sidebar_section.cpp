/*
 * Builds a sidebar section by shaping its title with the given fonts and moving the caller's rows
 * in, both scroll offsets zero.
 */
#include "ui/chrome/sidebar/sidebar_section.h"

#include "text/shape_text.h"

namespace quorin::ui {

SidebarSection new_sidebar_section(text::FontContext& fonts, SidebarSectionKind kind, std::string_view title,
                                   std::vector<SidebarRow> rows) {
  return SidebarSection{
      .title = text::shape_ui_label(fonts, title), .rows = std::move(rows), .scroll_y = 0, .scroll_x = 0, .kind = kind};
}

}  // namespace quorin::ui
