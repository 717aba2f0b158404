/*
 * Carries out keyboard actions on the sidebar. Actions that need no focused entry are handled
 * first, then moves through the focus order, and the rest go to the handler for a search hit, a
 * section header or a row. Many row operations are replayed as sidebar hits, so keys and pointer
 * share one path. Sections and rows are passed on as indexes into the sidebar's lists, while focus
 * entries name their section by kind. The window-level function runs an action and then brings
 * input method, hover, picture and cursor up to date.
 */
#include "ui/window/input/sidebar_key_action.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/chrome/sidebar/sidebar_focus_order.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_key_moves.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/tag_actions.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/actions/search_mode_action.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/window/input/hover_refresh.h"
#include "ui/window/text_routing/input_method.h"
#include "ui/window/input/sidebar_press.h"
#include "ui/window/saved_layouts/rename_layout_row.h"
#include "ui/window/geometry/pane_geometry.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/vim/sidebar_keyboard.h"

namespace quorin::ui {
namespace {

using Act = store::SidebarKeyActionKind;
using Entry = SidebarFocusEntry;
using H = SidebarHit;

// Borrowed state for a single action, built on the stack and passed down. The sidebar reference
// comes from dereferencing the one in the UI state, so a sidebar must exist before an action runs.
struct Run {
  UiState& ui;
  const TabContext& ctx;
  text::FontContext& fonts;
  float width;
  float height;
  Sidebar& s;
};

// Shows the focused entry after a move; passes on whether the focus moved.
bool shown(Run& r, bool moved) {
  // Runs even when the focus stayed put, so a key pressed at the end of the list still brings the
  // focused entry back into view.
  reveal_focused_entry(r.s, current_sidebar_metrics(), r.width, r.height);
  return moved;
}

// Moves the focus to the entry at the index of the order and shows it.
bool focus_at(Run& r, const std::vector<Entry>& order, std::size_t index) {
  // Movement is judged by the position before and after, not by the index asked for, so asking for
  // the entry that already has the focus reports no change.
  const std::optional<std::size_t> was = focus_position(r.s, order);
  focus_entry_at(r.s, order, index);
  return shown(r, was != focus_position(r.s, focus_order(r.s)));
}

// The section list index of the focused header or row; none for a search
// hit.
std::optional<std::size_t> focused_section(const Sidebar& s, const Entry& e) {
  if (e.kind == Entry::Kind::FilterHit) return std::nullopt;
  // The entry holds a section kind, so its index is looked up afresh and may be missing.
  return section_index_of(s, static_cast<SidebarSectionKind>(e.section_kind));
}

// The rows half a page of the focused panel holds (the first panel's while
// the search hits are listed).
std::size_t half_page(Run& r, const Entry& e) {
  const SidebarMetrics m = current_sidebar_metrics();
  const SidebarFrame f = sidebar_frame(r.s, m, r.width, r.height);
  const std::optional<std::size_t> section = focused_section(r.s, e);
  std::optional<PanelRect> span;
  if (section) {
    span = panel_rect(f, panel_of_section(r.s, *section));
  } else if (!f.spans.empty()) {
    span = f.spans.front();
  }
  // With no panel to measure, half a page counts as one row, so the key still moves the focus.
  if (!span) return 1;
  // Heights are taken relative to the panel's top: a panel from 100 to 500 whose header ends at
  // 130 passes 400 and 30.
  return sidebar_half_page(span->bottom - span->top, span->header_bottom - span->top, plain_row_height(m));
}

bool clear_query(Run& r) {
  // A query made only of blanks counts as no query and is left in the field.
  if (!is_not_blank(r.s.filter.query)) return false;
  return clear_sidebar_filter(r.s, r.ui.name_search, r.fonts);
}

bool goto_section(Run& r, std::uint8_t kind_byte) {
  const auto kind = static_cast<SidebarSectionKind>(kind_byte);
  // The query is cleared before the section is looked up. When the section then turns out to be
  // missing or hidden, the cleared query is still a change, and the result says so.
  const bool cleared = clear_query(r);
  const std::optional<std::size_t> section = section_index_of(r.s, kind);
  if (!section || section_hidden(r.s, kind)) return cleared;
  if (*section < r.s.sections.size()) {
    const std::size_t panel = panel_of_section(r.s, *section);
    // Unfolds the panel first, so the header that takes the focus has its rows showing beneath it.
    if (panel < r.s.panels.size()) set_panel_collapsed(r.s, panel, false);
  }
  show_section_kind(r.s, kind);
  focus_section_header(r.s, *section);
  shown(r, true);
  return true;
}

// Steps between visible panels rather than sections, and lands on the section the target panel
// currently shows. From a search hit, or with no visible panel further that way, nothing happens.
bool hop_pane(Run& r, const Entry& e, int direction) {
  const std::optional<std::size_t> section = focused_section(r.s, e);
  if (!section) return false;
  const std::optional<std::size_t> panel = visible_panel_step(r.s, panel_of_section(r.s, *section), direction);
  if (!panel) return false;
  const std::optional<std::size_t> shown = panel_section_index(r.s, *panel);
  if (!shown) return false;
  return goto_section(r, static_cast<std::uint8_t>(r.s.sections[*shown].kind));
}

// The panel's next (+1) or previous (-1) section tab becomes shown, with
// the focus on its header.
bool step_section_tab(Run& r, std::size_t section, int direction) {
  const std::vector<std::size_t> tabs = panel_sections(r.s, panel_of_section(r.s, section));
  const auto at = std::ranges::find(tabs, section);
  if (at == tabs.end()) return false;
  // Signed arithmetic lets a step before the first tab become -1, which is refused; the tabs don't
  // wrap around. With tabs 2, 5 and 7, going forward from section 5 gives index 2, which is
  // section 7, and another step forward does nothing.
  const auto index = static_cast<std::ptrdiff_t>(at - tabs.begin()) + direction;
  if (index < 0 || index >= static_cast<std::ptrdiff_t>(tabs.size())) return false;
  return goto_section(r, static_cast<std::uint8_t>(r.s.sections[tabs[static_cast<std::size_t>(index)]].kind));
}

// Replays a pointer hit without a pointer position, so the result is whatever the shared hit
// handler reports.
bool click(Run& r, std::uint8_t kind, std::size_t section, std::size_t row) {
  return handle_sidebar_hit(r.ui, r.ctx, SidebarHit{.kind = kind, .first = section, .second = row}, r.fonts);
}

bool has_children(const SidebarRow& row) { return row.expander != kRowNoExpander; }

// A create action: when it made something, the section's last row, where
// the new item lands, takes the focus. Its name field takes the keys.
SidebarKeyEffect created(Run& r, std::size_t section, bool made) {
  if (made) focus_last_sidebar_row(r.ui, section, r.width, r.height);
  // Text focus is reported even when nothing was made, because the attempt may have touched a name
  // field; the caller then syncs the input method once more at little cost.
  return {made, true};
}

bool focus_parent(Run& r, const SidebarSection& sec, std::size_t row) {
  const std::optional<std::size_t> parent = parent_row(sec, row);
  if (!parent) return false;
  const std::vector<Entry> order = focus_order(r.s);
  // The parent is found by comparing whole entries: kind, section kind and row. If the focus order
  // doesn't list it, the focus stays where it is.
  const auto it = std::ranges::find(order, Entry{Entry::Kind::Row, static_cast<std::uint8_t>(sec.kind),
                                                 static_cast<std::uint32_t>(*parent)});
  return it != order.end() && focus_at(r, order, static_cast<std::size_t>(it - order.begin()));
}

// A header has no row to open or fold, so Activate and Collapse step to the next and previous
// section tab of its panel, and folding applies to the whole panel.
SidebarKeyEffect on_header(Run& r, Act kind, std::size_t section) {
  switch (kind) {
    case Act::Activate: return {step_section_tab(r, section, 1), false};
    case Act::Collapse: return {step_section_tab(r, section, -1), false};
    case Act::ToggleFold: {
      const std::size_t panel = panel_of_section(r.s, section);
      if (panel >= r.s.panels.size()) return {};
      toggle_panel_collapsed(r.s, panel);
      return {true, false};
    }
    case Act::Create: return created(r, section, click(r, H::SectionAction, section, 0));
    default: return {};
  }
}

// Serves both as the test for a bookmark folder and as the source of its id.
std::optional<std::uint32_t> bookmark_folder_of(const SidebarRow& row) {
  if (row.row_kind != SidebarRowKind::BookmarkFolder) return std::nullopt;
  return row.folder_id;
}

SidebarKeyEffect on_row(Run& r, Act kind, std::size_t section, std::size_t row) {
  const SidebarSection& sec = r.s.sections[section];
  // The row number comes from the focus entry, so one past the end of the current rows does
  // nothing. The references to the section and the row point into the sidebar's own lists, and the
  // cases below finish reading them before they act.
  if (row >= sec.rows.size()) return {};
  const SidebarRow& item = sec.rows[row];
  const SidebarSectionKind skind = sec.kind;
  // A recent folder only opens.
  if (skind == SidebarSectionKind::Recents && kind != Act::Activate && kind != Act::Delete) return {};
  switch (kind) {
    case Act::Activate:
      // The expander is tested first, so activating a row that has one folds or unfolds it instead
      // of opening it. A bookmark folder without an expander has nothing to open and is left
      // alone.
      if (has_children(item)) return {click(r, H::RowExpander, section, row), false};
      if (bookmark_folder_of(item)) return {};
      return {click(r, H::Row, section, row), false};
    // Left folds an unfolded row, and on a folded or leaf row goes up to
    // the row it belongs under.
    case Act::Collapse:
      if (item.expander == kRowExpanded) return {click(r, H::RowExpander, section, row), false};
      return {focus_parent(r, sec, row), false};
    case Act::ToggleFold:
      if (!has_children(item)) return {};
      return {click(r, H::RowExpander, section, row), false};
    case Act::OpenInNewTab:
      // A row without a path, or a bookmark folder, gives a new tab no location to list.
      if (item.path.empty() || bookmark_folder_of(item)) return {};
      open_new_tab_activated(window_panes(r.ui), r.ctx, item.path);
      return {true, false};
    case Act::Rename:
      // These three open a text field in the sidebar, hence the text focus in their results.
      switch (skind) {
        case SidebarSectionKind::Layouts: return {rename_layout_row(r.s, row, r.fonts), true};
        case SidebarSectionKind::Bookmarks: return {begin_bookmark_rename(r.s, row, r.fonts), true};
        case SidebarSectionKind::Tags: return {open_tag_editor(r.s, row, r.fonts), true};
        default: return {};
      }
    case Act::Delete:
      switch (skind) {
        case SidebarSectionKind::Recents:
        case SidebarSectionKind::Places: return {click(r, H::RowRemove, section, row), false};
        case SidebarSectionKind::Bookmarks:
          // A bookmark folder is deleted by its id, while a single bookmark goes through the same
          // hit as its remove button.
          if (const auto folder = bookmark_folder_of(item)) return {delete_bookmark_folder_row(r.s, *folder, r.fonts), false};
          return {click(r, H::RowRemove, section, row), false};
        case SidebarSectionKind::Tags:
          if (const auto tag = tag_id_of_row(r.s, row)) {
            // The revision is read before the deletion and compared after it, so the tabs are
            // listed again only when the stored tags really changed.
            const std::uint64_t before = store::tags_revision();
            delete_tag_row(r.s, *tag, r.fonts);
            // Tag tabs show the tag's files: they list again.
            if (store::tags_revision() != before) refresh_virtual_location_tabs(window_panes(r.ui), r.ctx);
            return {true, false};
          }
          return {};
        default: return {};
      }
    case Act::Create: return created(r, section, click(r, H::SectionAction, section, 0));
    // The new item is created under the focused bookmark folder or tag, whose id is passed as the
    // parent; other rows can't take a child.
    case Act::CreateChild:
      if (const auto folder = bookmark_folder_of(item)) {
        return created(r, section, new_bookmark_folder(r.s, *folder, r.fonts));
      }
      if (skind == SidebarSectionKind::Tags) {
        if (const auto tag = tag_id_of_row(r.s, row)) return created(r, section, add_sidebar_tag(r.s, r.fonts, *tag));
      }
      return {};
    case Act::Recolor:
      if (skind != SidebarSectionKind::Tags || (item.colour & 0xFF) == 0xFF) return {};
      return {click(r, H::TagDot, section, row), false};
    case Act::ToggleLock:
      if (item.lock == kRowNoLock) return {};
      return {click(r, H::LayoutLock, section, row), false};
    case Act::Reload:
      // Only the row of the active layout can be reloaded.
      if (skind != SidebarSectionKind::Layouts || r.s.active_layout_row != row) return {};
      return {click(r, H::LayoutReload, section, row), false};
    case Act::OpenMenu:
      if (skind == SidebarSectionKind::Layouts || skind == SidebarSectionKind::Tags || bookmark_folder_of(item)) {
        return {click(r, H::RowMenu, section, row), false};
      }
      return {};
    default: return {};
  }
}

SidebarKeyEffect on_focused(Run& r, Act kind, const Entry& e) {
  // Search hits can only be activated; other row operations are ignored on them. The entry's row
  // is the index of the hit.
  if (e.kind == Entry::Kind::FilterHit) {
    if (kind != Act::Activate) return {};
    return {open_filter_hit(r.ui, r.ctx, e.row, TabOpenMode::InPlace, false), false};
  }
  const std::optional<std::size_t> section = focused_section(r.s, e);
  if (!section) return {};
  if (e.kind == Entry::Kind::SectionHeader) return on_header(r, kind, *section);
  return on_row(r, kind, *section, e.row);
}

}  // namespace

SidebarKeyEffect run_sidebar_key_action(UiState& ui, const TabContext& ctx, text::FontContext& fonts,
                                        float window_width, float window_height, store::SidebarKeyAction action) {
  Run r{ui, ctx, fonts, window_width, window_height, *ui.sidebar};
  // These four actions work without a focused entry, so they come before the check that ends the
  // call when nothing has the focus.
  switch (action.kind) {
    case Act::Leave:
      leave_sidebar_keyboard(ui, action.sub_kind == 1);
      return {true, false};
    case Act::FocusSearch:
      focus_sidebar_filter(ui);
      return {true, true};
    case Act::SetMatchMode: {
      const fs::SearchMode asked = action.sub_kind == 0 ? fs::SearchMode::Wildcard : fs::SearchMode::Regex;
      const bool changed = switch_search_mode(ui, ctx, asked);
      // Read back from the store rather than copied from the request, so the filter follows the
      // mode actually in force.
      r.s.filter.match_mode = store::search_mode();
      return {changed, changed};
    }
    case Act::GotoSection: return {goto_section(r, action.sub_kind), false};
    default: break;
  }
  const std::optional<Entry> focused = focused_entry(r.s);
  if (!focused) return {};
  switch (action.kind) {
    case Act::Move: return {shown(r, move_focus(r.s, action.payload)), false};
    case Act::HalfPage:
      // Both factors are made signed before multiplying, so going up works: a payload of -1 with a
      // half page of 8 moves the focus by -8.
      return {shown(r, move_focus(r.s, static_cast<std::ptrdiff_t>(action.payload) *
                                           static_cast<std::ptrdiff_t>(half_page(r, *focused)))),
              false};
    case Act::First: return {shown(r, focus_edge(r.s, -1)), false};
    case Act::Last: return {shown(r, focus_edge(r.s, 1)), false};
    case Act::Row: {
      const std::vector<Entry> order = focus_order(r.s);
      // Row numbers count from 1 over the whole focus order, headers included. A payload of 5
      // becomes index 4, and 0 or less is treated as the first entry.
      return {focus_at(r, order, static_cast<std::size_t>(std::max(action.payload, 1) - 1)), false};
    }
    case Act::HopSection: {
      const std::vector<Entry> order = focus_order(r.s);
      return {focus_at(r, order, hop_section_target(order, *focus_position(r.s, order), action.payload)), false};
    }
    case Act::HopPane: return {hop_pane(r, *focused, action.payload), false};
    // What remains depends on the kind of the focused entry.
    default: return on_focused(r, action.kind, *focused);
  }
}

void sidebar_key_action(const WindowContext& w, store::SidebarKeyAction action) {
  const auto [width, height] = logical_window_size(w);
  const SidebarKeyEffect effect = run_sidebar_key_action(w.ui, w.tabs, w.fonts, static_cast<float>(width),
                                                         static_cast<float>(height), action);
  if (effect.text_focus) sync_ime_area(w);
  // Done whether or not anything changed, since revealing the focused entry can scroll the rows
  // under a pointer that hasn't moved.
  refresh_hover(w);
  w.host.repaint();
  refresh_cursor(w);
}

}  // namespace quorin::ui
