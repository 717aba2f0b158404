/*
 * Ends an open network-place input and removes every Places row with an empty path; without an
 * open input, nothing is touched.
 */
#include "ui/sidebar/inline_editors.h"

#include <algorithm>

#include "ui/sidebar/sidebar_panels.h"

namespace quorin::ui {

void cancel_network_place_input(Sidebar& s) {
  if (!s.network_input) return;
  s.network_input.reset();
  if (const auto section = section_index_of(s, SidebarSectionKind::Places)) {
    std::erase_if(s.sections[*section].rows, [](const SidebarRow& row) { return row.path.empty(); });
  }
}

}  // namespace quorin::ui
