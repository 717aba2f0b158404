/*
 * Maps the sidebar's flat section list onto its stacked panels and edits that mapping. A panel
 * stores no section indices, just a count, so its sections are the run that begins where the
 * counts of the panels before it end; list order and counts must change together. Lookups turn a
 * kind into an index, a panel or the visible tab, and hidden sections keep their place in the
 * runs. A drop goes through move_section_to_panel, then normalise_panels, which removes emptied
 * panels and rescales the weights. The last functions fold panels and close the inline editors and
 * menus kept in Sidebar.
 */
#include "ui/chrome/sidebar/sidebar_panels.h"

#include <algorithm>
#include <ranges>

#include "store/settings/sidebar_settings.h"

namespace quorin::ui {

namespace {

bool hidden_in_window(const Sidebar& s, SidebarSectionKind kind) {
  return std::ranges::find(s.hidden_here, kind) != s.hidden_here.end();
}

}  // namespace

bool section_hidden(const Sidebar& s, SidebarSectionKind kind) {
  // The setting is a bit mask tested with the kind's own bit, and it wins whatever this window's
  // hidden_here list says.
  if ((store::sidebar_hidden() & sidebar_section_bit(kind)) != 0) return true;
  return hidden_in_window(s, kind);
}

std::optional<std::size_t> section_index_of(const Sidebar& s, SidebarSectionKind kind) {
  for (std::size_t i = 0; i < s.sections.size(); ++i) {
    if (s.sections[i].kind == kind) return i;
  }
  return std::nullopt;
}

// Adds up the counts until the sum passes i. With counts 2, 0, 3, index 1 gives panel 0 and index
// 2 gives panel 2: an empty panel leaves the sum unchanged, so it is skipped.
std::size_t panel_holding_index(std::span<const SidebarPanel> panels, std::size_t i) {
  std::size_t sum = 0;
  for (std::size_t p = 0; p < panels.size(); ++p) {
    sum += panels[p].section_count;
    if (sum > i) return p;
  }
  return panels.empty() ? 0 : panels.size() - 1;
}

SectionRange panel_section_range(const Sidebar& s, std::size_t p) {
  if (p >= s.panels.size()) {
    const std::size_t h = p - s.panels.size();
    if (h < s.hosted.size()) {
      const auto i = section_index_of(s, s.hosted[h].kind);
      return i ? SectionRange{*i, *i + 1} : SectionRange{0, 1};
    }
    return {s.sections.size(), s.sections.size()};
  }
  std::size_t first = 0;
  for (std::size_t q = 0; q < p; ++q) first += s.panels[q].section_count;
  // Both ends are clamped to the list, so counts adding up to more than it holds still give a
  // valid range: counts 2 and 3 over four sections give [2, 4) for panel 1.
  first = std::min(first, s.sections.size());
  return {first, std::min(first + s.panels[p].section_count, s.sections.size())};
}

std::vector<std::size_t> panel_sections(const Sidebar& s, std::size_t p) {
  const SectionRange r = panel_section_range(s, p);
  std::vector<std::size_t> out;
  const bool hosted = p >= s.panels.size();
  for (std::size_t i = r.first; i < r.end && i < s.sections.size(); ++i) {
    // A hosted panel keeps its section even when the kind is hidden; the filter applies to sidebar
    // panels.
    if (hosted || !section_hidden(s, s.sections[i].kind)) out.push_back(i);
  }
  return out;
}

SidebarSectionKind panel_section_kind(const Sidebar& s, std::size_t p) {
  if (p >= s.panels.size()) {
    const std::size_t h = p - s.panels.size();
    return h < s.hosted.size() ? s.hosted[h].kind : SidebarSectionKind::None;
  }
  const SectionRange r = panel_section_range(s, p);
  const SidebarSectionKind selected = s.panels[p].selected_kind;
  // The stored selection counts while it is visible and still inside this panel's run; otherwise
  // the first visible section stands in, or None when all are hidden. selected_kind itself is left
  // alone, so the tab comes back once its section is visible again.
  if (!section_hidden(s, selected)) {
    const auto i = section_index_of(s, selected);
    if (i && *i >= r.first && *i < r.end) return selected;
  }
  for (std::size_t i = r.first; i < r.end; ++i) {
    if (!section_hidden(s, s.sections[i].kind)) return s.sections[i].kind;
  }
  return SidebarSectionKind::None;
}

std::optional<std::size_t> panel_section_index(const Sidebar& s, std::size_t p) {
  return section_index_of(s, panel_section_kind(s, p));
}

// Hosting is tested first, so a hosted kind counts as shown even if it is in hidden_here. A
// section in a sidebar panel must be that panel's current tab; one behind another tab gives false.
bool section_is_shown(const Sidebar& s, SidebarSectionKind kind) {
  if (find_hosted_panel(s, kind)) return true;
  if (hidden_in_window(s, kind)) return false;
  const auto i = section_index_of(s, kind);
  if (!i) return false;
  return panel_section_kind(s, panel_holding_index(s.panels, *i)) == kind;
}

std::size_t panel_of_section(const Sidebar& s, std::size_t i) {
  if (i >= s.sections.size()) return panel_holding_index(s.panels, i);
  const SidebarSectionKind kind = s.sections[i].kind;
  if (const auto h = find_hosted_panel(s, kind)) return s.panels.size() + *h;
  // This index is one past the last hosted panel, for which panel_section_range gives an empty
  // range and panel_section_kind gives None.
  if (hidden_in_window(s, kind)) return s.panels.size() + s.hosted.size();
  return panel_holding_index(s.panels, i);
}

std::optional<std::size_t> find_hosted_panel(const Sidebar& s, SidebarSectionKind kind) {
  for (std::size_t h = 0; h < s.hosted.size(); ++h) {
    if (s.hosted[h].kind == kind) return h;
  }
  return std::nullopt;
}

std::optional<std::size_t> tags_section_index(const Sidebar& s) { return section_index_of(s, SidebarSectionKind::Tags); }

std::optional<std::uint32_t> tag_id_of_row(const Sidebar& s, std::size_t row) {
  const auto t = tags_section_index(s);
  if (!t || row >= s.sections[*t].rows.size()) return std::nullopt;
  return parse_tag_location(s.sections[*t].rows[row].path);
}

void show_section_kind(Sidebar& s, SidebarSectionKind kind) {
  // panel_holding_index answers 0 when there are no panels, so the empty check must come before
  // the indexing below.
  if (section_hidden(s, kind) || s.panels.empty()) return;
  const auto i = section_index_of(s, kind);
  if (i) s.panels[panel_holding_index(s.panels, *i)].selected_kind = kind;
}

// Takes the section out completely before placing it. With runs A B and C D, moving A to panel 1
// at position 1 leaves B C D with counts 1 and 2; the target range is then [1, 3), A goes in at
// index 2, and the result is B and C A D.
void move_section_to_panel(Sidebar& s, std::size_t i, std::size_t target, std::size_t position) {
  if (i >= s.sections.size() || target >= s.panels.size()) return;
  SidebarPanel& source = s.panels[panel_holding_index(s.panels, i)];
  // The source is found from the old counts and reduced before the target range is read, so that
  // range matches the list without the moved section.
  if (source.section_count > 0) --source.section_count;
  SidebarSection moved = std::move(s.sections[i]);
  s.sections.erase(s.sections.begin() + static_cast<std::ptrdiff_t>(i));
  const SectionRange r = panel_section_range(s, target);
  const std::size_t at = position >= r.end - r.first ? r.end : r.first + position;
  s.sections.insert(s.sections.begin() + static_cast<std::ptrdiff_t>(at), std::move(moved));
  ++s.panels[target].section_count;
  s.session_dirty = true;
}

namespace {

// The section's position within panel p's range for tab position k: the
// range index of the k-th tab, or the range end past the tabs.
std::size_t tab_insert_position(const Sidebar& s, std::size_t p, std::size_t k) {
  const std::vector<std::size_t> tabs = panel_sections(s, p);
  const SectionRange r = panel_section_range(s, p);
  return k < tabs.size() ? tabs[k] - r.first : r.end - r.first;
}

}  // namespace

bool drop_section_tab(Sidebar& s, SidebarSectionKind kind, const SectionDropTarget& target) {
  const auto index = section_index_of(s, kind);
  if (!index || target.panel >= s.panels.size()) return false;
  const std::size_t i = *index;
  const std::size_t p = target.panel;
  using K = SectionDropTarget::Kind;
  switch (target.kind) {
    case K::NewAbove:
    case K::NewBelow: {
      const bool above = target.kind == K::NewAbove;
      // The section first joins the edge of panel p's run. The count is then taken back and given
      // to a new panel on that side, which claims the same list slot without a second move.
      move_section_to_panel(s, i, p, above ? 0 : s.sections.size());
      --s.panels[p].section_count;
      // The new panel gets half of the target's weight: 0.4 becomes 0.2 and 0.2.
      s.panels[p].weight *= 0.5F;
      const SidebarPanel fresh{.section_count = 1,
                               .weight = s.panels[p].weight,
                               .tab_scroll = 0,
                               .shown_kind = SidebarSectionKind::None,
                               .selected_kind = kind,
                               .collapsed = false};
      s.panels.insert(s.panels.begin() + static_cast<std::ptrdiff_t>(above ? p : p + 1), fresh);
      break;
    }
    case K::TabStrip: {
      // Positions are counted among the tabs other than the dragged one.
      const bool same = panel_holding_index(s.panels, i) == p;
      std::vector<std::size_t> tabs = panel_sections(s, p);
      if (same) std::erase(tabs, i);
      const SectionRange r = panel_section_range(s, p);
      std::size_t pos = target.position < tabs.size() ? tabs[target.position] - r.first : r.end - r.first;
      // Removing the dragged section shifts later ones down by one. Dragging A in A B C to
      // position 1 finds C at index 2, less one is 1, and gives B A C.
      if (same && target.position < tabs.size() && tabs[target.position] > i) --pos;
      move_section_to_panel(s, i, p, pos);
      s.panels[p].selected_kind = kind;
      break;
    }
    case K::Merge:
      if (panel_holding_index(s.panels, i) == p) return false;
      move_section_to_panel(s, i, p, tab_insert_position(s, p, s.sections.size()));
      s.panels[p].selected_kind = kind;
      break;
  }
  // Runs after the last use of p, since removing an emptied source panel can shift panel indices.
  normalise_panels(s);
  s.tab_drag_x.reset();
  s.session_dirty = true;
  return true;
}

void normalise_panels(Sidebar& s) {
  std::erase_if(s.panels, [](const SidebarPanel& p) { return p.section_count == 0; });
  if (s.panels.empty()) {
    s.panels.push_back({.section_count = s.sections.size(),
                        .weight = 1,
                        .tab_scroll = 0,
                        .shown_kind = SidebarSectionKind::None,
                        .selected_kind = SidebarSectionKind::Bookmarks,
                        .collapsed = false});
  }
  // These three hold panel indices, which may name other panels once empty ones are gone.
  s.remembered_split.reset();
  s.weight_anim.reset();
  s.collapse_anim.reset();
  float sum = 0;
  for (const SidebarPanel& p : s.panels) sum += std::max(p.weight, 0.0F);
  for (SidebarPanel& p : s.panels) {
    // Negative weights count as zero, and if nothing positive remains the panels share equally.
    // Weights 0.2, 0.2 and 0.4 become 0.25, 0.25 and 0.5.
    p.weight = sum > 0 ? std::max(p.weight, 0.0F) / sum : 1.0F / static_cast<float>(s.panels.size());
  }
}

void set_panel_collapsed(Sidebar& s, std::size_t p, bool collapsed) {
  if (p >= s.panels.size() || s.panels[p].collapsed == collapsed) return;
  s.panels[p].collapsed = collapsed;
  // An animation already running on this panel keeps its progress and just gets a new target, so
  // reversing midway does not jump. Otherwise it starts from the end opposite the target: 1 when
  // collapsing, 0 when expanding.
  if (!s.collapse_anim || s.collapse_anim->panel != p) {
    s.collapse_anim = PanelCollapseAnimation{.panel = p, .progress = collapsed ? 1.0F : 0.0F, .target = 0};
  }
  s.collapse_anim->target = collapsed ? 0.0F : 1.0F;
  s.session_dirty = true;
}

void toggle_panel_collapsed(Sidebar& s, std::size_t p) {
  // For an index past the panels the first test avoids reading the list, and set_panel_collapsed
  // then ignores the call.
  set_panel_collapsed(s, p, p >= s.panels.size() || !s.panels[p].collapsed);
}

bool sidebar_is_editing(const Sidebar& s) {
  return s.tag_editor || s.tag_rename || s.bookmark_rename || s.network_input || s.layout_rename;
}

bool close_tag_menu(Sidebar& s) {
  const bool was = s.tag_menu.has_value();
  s.tag_menu.reset();
  return was;
}

void close_sidebar_editors(Sidebar& s) {
  s.tag_editor.reset();
  s.tag_rename.reset();
  close_tag_menu(s);
  s.layout_menu.reset();
  s.layout_rename.reset();
  s.bookmark_menu.reset();
  s.bookmark_rename.reset();
  s.network_input.reset();
  s.row_menu_pending = false;
}

}  // namespace quorin::ui
