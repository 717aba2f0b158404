/*
 * Creates a window's sidebar and shapes its texts again when the font, scale or language changes.
 * Titles, status texts and open editors are redone at once, while rows are only marked stale by
 * resetting what the frame steps last saw. The status line under an empty hit list is also chosen
 * here, from the filter's state alone.
 */
#include "ui/chrome/sidebar/sidebar.h"

#include "i18n/text_lookup.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

SidebarStatusTexts shape_status_texts(text::FontContext& fonts) {
  using i18n::TextId;
  const auto label = [&](TextId id) { return text::shape_ui_label(fonts, i18n::tr(id)); };
  return SidebarStatusTexts{.search_placeholder = label(TextId::sidebar_search_placeholder),
                            .searching = label(TextId::sidebar_search_searching),
                            .no_matches = label(TextId::sidebar_search_empty),
                            .invalid_pattern = label(TextId::sidebar_search_invalid),
                            .wildcard_hint = label(TextId::sidebar_search_wildcard_hint),
                            .index_answered = label(TextId::sidebar_search_spotlight_done),
                            .no_bookmarks = label(TextId::sidebar_empty_bookmarks)};
}

void relayout_row_input(std::optional<SidebarRowInput>& input, text::FontContext& fonts) {
  if (!input) return;
  // Only the layout is redone, so what the user has typed stays in the field.
  text::relayout_text_field(input->field, fonts);
  text::relayout_label(input->placeholder, fonts, text::LABEL_WIDTH_LIMIT);
}

void relayout_row_menu(std::optional<SidebarRowMenu>& menu, text::FontContext& fonts) {
  if (!menu) return;
  for (SidebarMenuEntry& entry : menu->entries) text::relayout_label(entry.label, fonts, text::LABEL_WIDTH_LIMIT);
}

// The filter field, the inline editors and the open row menus keep their
// texts and take the new metrics.
void relayout_sidebar_editors(Sidebar& s, text::FontContext& fonts) {
  text::relayout_text_field(s.filter.field, fonts);
  // The list holds pointers, so the sidebar's own inputs are laid out and not copies of them.
  for (auto* input : {&s.tag_rename, &s.bookmark_rename, &s.network_input, &s.layout_rename}) {
    relayout_row_input(*input, fonts);
  }
  if (s.tag_editor) {
    text::relayout_text_field(s.tag_editor->hex, fonts);
    text::relayout_label(s.tag_editor->hash_label, fonts, text::LABEL_WIDTH_LIMIT);
    text::relayout_label(s.tag_editor->hex_placeholder, fonts, text::LABEL_WIDTH_LIMIT);
  }
  for (auto* menu : {&s.layout_menu, &s.tag_menu, &s.bookmark_menu}) relayout_row_menu(*menu, fonts);
}

}  // namespace

Sidebar new_sidebar(text::FontContext& fonts) {
  Sidebar s;
  for (const SidebarSectionInfo& info : sidebar_section_table()) {
    s.sections.push_back(new_sidebar_section(fonts, info.kind, i18n::tr(info.title), {}));
    // Each section starts in a panel of its own with equal weight; normalise_panels then has to
    // bring the sum of the weights to 1.
    s.panels.push_back({.section_count = 1, .weight = 1, .selected_kind = info.kind});
  }
  normalise_panels(s);
  s.status = shape_status_texts(fonts);
  s.filter.field = text::new_text_field(fonts);
  // Cleared last, so that building a sidebar does not count as a change to the session.
  s.session_dirty = false;
  return s;
}

void relayout_sidebar_texts(Sidebar& s, text::FontContext& fonts) {
  s.status = shape_status_texts(fonts);
  // Rows hold texts shaped for the old font: the frame steps build them
  // again, before the next frame is drawn.
  s.seen.open_tabs.reset();
  // Storage is marked by a flag, where the other sections have a remembered value to reset.
  s.seen.storage_pending = true;
  s.seen.tree_counter.reset();
  s.seen.tags_revision.reset();
  s.seen.bookmarks_revision.reset();
  s.seen.layouts_revision.reset();
  s.seen.recents_generation.reset();
  s.seen.network_places_revision.reset();
  if (s.sections.empty()) {
    // Only the sections, panels and filter field are taken from the fresh sidebar; the width,
    // focus and other state of `s` remain.
    Sidebar fresh = new_sidebar(fonts);
    s.sections = std::move(fresh.sections);
    s.panels = std::move(fresh.panels);
    s.filter.field = std::move(fresh.filter.field);
    return;
  }
  for (SidebarSection& section : s.sections) {
    // The title is found through the section's kind, not its position in `s.sections`, so it stays
    // right in any section order.
    section.title = text::shape_ui_label(fonts, i18n::tr(sidebar_section_table()[sidebar_section_slot(section.kind)].title));
  }
  relayout_sidebar_editors(s, fonts);
}

// The order of the tests is the priority: a running search hides an invalid pattern, and that
// hides the wildcard hint. The query "*.txt" gives 2 in plain mode but 3 in the other modes, where
// switching to wildcards is not offered.
std::uint8_t filter_status(const SidebarFilter& filter) {
  if (filter.search_running) return 0;
  if (filter.invalid_pattern) return 1;
  if (filter.match_mode != 0) return 3;
  if (filter.query.find_first_of("*?") != std::string::npos) return 2;
  return 3;
}

}  // namespace quorin::ui
