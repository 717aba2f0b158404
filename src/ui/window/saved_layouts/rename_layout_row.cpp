/*
 * Picks the text the rename field starts with from the row's sidebar label, then leaves the
 * opening to the inline editor.
 */
#include "ui/window/saved_layouts/rename_layout_row.h"

#include <optional>
#include <string>

#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

bool rename_layout_row(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  const auto section = section_index_of(s, SidebarSectionKind::Layouts);
  const bool current = s.current_layout_row == row;
  std::optional<std::string> name;
  // The bounds test guards the label read below; a row past the section's rows passes no name.
  if (section && !current && row < s.sections[*section].rows.size() && s.scene_layout_row != row) {
    name = s.sections[*section].rows[row].label.text;
  }
  return open_layout_rename_input(s, row, name, fonts);
}

}  // namespace quorin::ui
