/*
 * Builds the default sidebar, with one panel for each section in the table, and shapes the section
 * titles of an existing one again.
 */
#include "ui/sidebar/sidebar.h"

#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/sidebar/sidebar_panels.h"

namespace quorin::ui {

Sidebar new_sidebar(text::FontContext& fonts) {
  Sidebar s;
  for (const SidebarSectionInfo& info : sidebar_section_table()) {
    s.sections.push_back(new_sidebar_section(fonts, info.kind, i18n::tr(info.title), {}));
    s.panels.push_back({.section_count = 1, .weight = 1, .selected_kind = info.kind});
  }
  normalise_panels(s);
  // Cleared last, so setting up the defaults does not count as a session change.
  s.session_dirty = false;
  return s;
}

void shape_sidebar_titles(Sidebar& s, text::FontContext& fonts) {
  // With no sections to reshape, the default sections and panels move in; the other sidebar state
  // stays.
  if (s.sections.empty()) {
    Sidebar fresh = new_sidebar(fonts);
    s.sections = std::move(fresh.sections);
    s.panels = std::move(fresh.panels);
    return;
  }
  for (SidebarSection& section : s.sections) {
    section.title = text::shape_ui_label(fonts, i18n::tr(sidebar_section_table()[sidebar_section_slot(section.kind)].title));
  }
}

}  // namespace quorin::ui
