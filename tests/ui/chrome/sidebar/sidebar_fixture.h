#pragma once

#include <cstddef>
#include <string>

#include "store/settings/settings_reset.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_table.h"

namespace quorin::ui::testing {

// A sidebar with the seven sections in slot order, untitled, each holding
// `rows` plain path rows, one panel per section, open and fully shown.
inline Sidebar plain_sidebar(std::size_t rows = 0) {
  store::reset_all_settings_for_tests();
  Sidebar s;
  for (const SidebarSectionInfo& info : sidebar_section_table()) {
    SidebarSection sec{.title = {}, .rows = {}, .kind = info.kind};
    for (std::size_t r = 0; r < rows; ++r) sec.rows.push_back(SidebarRow{.path = "/row/" + std::to_string(r)});
    s.sections.push_back(std::move(sec));
    s.panels.push_back({.selected_kind = info.kind});
  }
  normalise_panels(s);
  s.focus.open = true;
  s.show_progress = 1;
  s.width = s.displayed_width = 240;
  return s;
}

inline std::size_t index_of(const Sidebar& s, SidebarSectionKind kind) { return *section_index_of(s, kind); }

}  // namespace quorin::ui::testing
