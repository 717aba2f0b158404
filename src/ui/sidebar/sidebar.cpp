#include "ui/sidebar/sidebar.h"

#include "i18n/text_lookup.h"
#include "ui/sidebar/sidebar_panels.h"

namespace quorin::ui {

Sidebar new_sidebar(text::FontContext& fonts) {
  Sidebar s;
  for (const SidebarSectionInfo& info : sidebar_section_table()) {
    s.sections.push_back(new_sidebar_section(fonts, info.kind, i18n::tr(info.title), {}));
    s.panels.push_back({.section_count = 1, .weight = 1, .selected_kind = info.kind});
  }
  normalise_panels(s);
  s.session_dirty = false;
  return s;
}

}  // namespace quorin::ui
