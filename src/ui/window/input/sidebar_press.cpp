/*
 * Turns a press, a menu letter or a secondary press on the sidebar into the action behind what was
 * hit. press_sidebar hit-tests the point, deals with resizing and drags itself and passes the rest
 * to handle_sidebar_hit, which moves the keyboard focus, commits an open inline editor where the
 * kind asks for it and lets run_hit pick the handler. The handlers share the Sidebar held by
 * UiState and address it by section and row index. Several of them rebuild the rows they were
 * called for, so whatever they need from a row is read before the rebuild.
 */
#include "ui/window/input/sidebar_press.h"

#include "fs/locations/location.h"
#include "fs/rows/entry_filter.h"
#include "fs/tree/dir_tree.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/path_lists.h"
#include "store/settings/setting_path.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "store/tags/shared_tags.h"
#include "ui/window/actions/search_mode_action.h"
#include "ui/window/palette_services/apply_setting.h"
#include "ui/chrome/sidebar/folder_tree_rows.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/window/actions/sidebar_editor_commit.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/recent_rows.h"
#include "ui/chrome/sidebar/removed_tag_undo.h"
#include "ui/overlays/bookmarks/bookmark_removal.h"
#include "ui/overlays/menus/row_menu_openers.h"
#include "ui/chrome/sidebar/row_menus.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/window/actions/sidebar_search.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_press_drag.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_steps.h"
#include "ui/chrome/sidebar/sidebar_table.h"
#include "ui/chrome/sidebar/tag_actions.h"
#include "ui/chrome/tabs/open_tabs.h"
#include "ui/chrome/tabs/pane_reloads.h"
#include "ui/window/actions/layout_template_actions.h"
#include "ui/window/saved_layouts/layout_commands.h"
#include "ui/window/saved_layouts/layout_menu_actions.h"
#include "ui/window/saved_layouts/rename_layout_row.h"
#include "ui/window/saved_layouts/window_scene.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

using H = SidebarHit;

// What a handler needs for one press, held by reference, so a Press must not outlive the call that
// builds it. Both places that build one bind s to *ui.sidebar, so p.s and p.ui lead to the same
// sidebar.
struct Press {
  UiState& ui;
  const ui::TabContext& ctx;
  text::FontContext& fonts;
  Sidebar& s;
};

// Null for an index past the end. The pointer goes into s.sections, so fetch it again after
// anything that can rebuild the sections.
const SidebarSection* section_at(const Sidebar& s, std::size_t i) {
  return i < s.sections.size() ? &s.sections[i] : nullptr;
}

// Checks both indexes, so a non-null result also proves that the section exists; callers then
// index s.sections directly.
const SidebarRow* row_at(const Sidebar& s, std::size_t section, std::size_t row) {
  const SidebarSection* sec = section_at(s, section);
  return sec != nullptr && row < sec->rows.size() ? &sec->rows[row] : nullptr;
}

// A press only moves a keyboard focus the sidebar already has; with none set, it gives none. Kinds
// not listed, and indexes that name no section, row or filter hit, leave the focus where it was.
void move_keyboard_focus(Sidebar& s, const SidebarHit& hit) {
  if (!s.focus.focus) return;
  const SidebarSection* sec = section_at(s, hit.first);
  switch (hit.kind) {
    case H::SectionTab:
    case H::SectionAction:
      if (sec != nullptr) s.focus.focus = SidebarFocusEntry{.section_kind = static_cast<std::uint8_t>(sec->kind)};
      break;
    case H::Row:
    case H::RowRemove:
    case H::RowExpander:
    case H::TagDot:
    case H::RowMenu:
    case H::LayoutLock:
    case H::LayoutReload:
      if (row_at(s, hit.first, hit.second) != nullptr) {
        s.focus.focus = SidebarFocusEntry{.kind = SidebarFocusEntry::Kind::Row,
                                          .section_kind = static_cast<std::uint8_t>(sec->kind),
                                          .row = static_cast<std::uint32_t>(hit.second)};
      }
      break;
    case H::FilterHit:
      if (hit.first < s.filter.hit_count) {
        s.focus.focus = SidebarFocusEntry{.kind = SidebarFocusEntry::Kind::FilterHit,
                                          .row = static_cast<std::uint32_t>(hit.first)};
      }
      break;
    default: break;
  }
}

// The kinds that commit inside their own action or leave the editor alone.
bool commits_first(std::uint8_t kind) {
  // The handlers of these kinds settle the commit themselves: press_tag_dot must first see which
  // row the editor is on, and press_section_action clears Recents without one.
  if (kind == H::SectionAction || kind == H::TagDot || kind == H::RowMenu) return false;
  // Depends on the order of the SidebarHit kinds: everything from EditingRow to PopupOutside, both
  // included, skips the commit. A kind added between those two joins them without any change here.
  return kind < H::EditingRow || kind > H::PopupOutside;
}

// A tab entry of Open Tabs activates its tab; a heading does nothing.
bool press_open_tab_row(Press& p, std::size_t row) {
  if (row >= p.s.open_tabs.size() || p.s.open_tabs[row].heading) return false;
  // A copy, so the ids hold even if activating the tab rebuilds the list.
  const OpenTabsEntry entry = p.s.open_tabs[row];
  const Pane* pane = find_pane_cached(p.ui, entry.pane_id);
  if (pane == nullptr) return false;
  // The entry names its tab by id, so the position in the pane is looked up at press time; a tab
  // that has left the pane gives false.
  for (std::size_t i = 0; i < pane->tabs.size(); ++i) {
    if (pane->tabs[i].tab_id == entry.tab_id) return activate_pane_tab(p.ui, entry.pane_id, i);
  }
  return false;
}

bool press_row(Press& p, std::size_t section, std::size_t row) {
  const SidebarRow* r = row_at(p.s, section, row);
  if (r == nullptr) return false;
  switch (p.s.sections[section].kind) {
    case SidebarSectionKind::Bookmarks:
      if (r->row_kind == SidebarRowKind::BookmarkFolder) return toggle_bookmark_folder_row(p.s, row, p.fonts);
      [[fallthrough]];
    case SidebarSectionKind::Recents:
    case SidebarSectionKind::Tags:
    case SidebarSectionKind::Storage:
    case SidebarSectionKind::Places: {
      if (r->path.empty()) return false;
      // Copied because r points into the sidebar rows, which opening a folder may rebuild while
      // the path is still in use.
      const std::string path = r->path;
      return open_path_in_pane(window_panes(p.ui), p.ctx, p.ui.focused_pane_id, path, TabOpenMode::InPlace);
    }
    // The application switches between events, raising the window that
    // already shows the layout.
    case SidebarSectionKind::Layouts: p.ui.request_layout_switch = row; return true;
    case SidebarSectionKind::OpenTabs: return press_open_tab_row(p, row);
    default: return false;
  }
}

// Both sides are normalized before they are compared, so an entry spelled differently but
// normalizing to the same path goes too, as do duplicates. The result is true once the row
// qualifies, whatever set_network_places reports; that report only decides whether the settings
// are marked as changed.
bool remove_network_place_row(const SidebarRow& r) {
  if (r.tree_kind == TreePayloadKind::Child || !store::is_network_place(r.path)) return false;
  std::vector<std::string> places = store::network_places();
  const std::string removed = store::normalize_setting_path(r.path);
  std::erase_if(places, [&](const std::string& place) { return store::normalize_setting_path(place) == removed; });
  if (store::set_network_places(places)) store::mark_settings_changed();
  return true;
}

bool remove_bookmark_row(Press& p, const SidebarRow& r) {
  if (r.row_kind == SidebarRowKind::BookmarkFolder || r.tree_kind == TreePayloadKind::Child) return false;
  std::optional<store::Bookmark> removed = remove_bookmark_recorded(r.path);
  if (!removed) return false;
  store::remember_removed_bookmark(std::move(*removed));
  // r refers to a row of the list rebuilt here, so it must not be read from this point on.
  rebuild_bookmark_rows(p.s, p.fonts);
  return true;
}

bool press_row_remove(Press& p, std::size_t section, std::size_t row) {
  const SidebarRow* r = row_at(p.s, section, row);
  if (r == nullptr) return false;
  switch (p.s.sections[section].kind) {
    case SidebarSectionKind::Recents: return remove_recent_row(p.s, p.fonts, section, row);
    case SidebarSectionKind::Places: return remove_network_place_row(*r);
    case SidebarSectionKind::Bookmarks: return remove_bookmark_row(p, *r);
    default: return false;
  }
}

bool press_section_action(Press& p, std::size_t section) {
  const SidebarSection* sec = section_at(p.s, section);
  if (sec == nullptr) return false;
  // Copied before the commit below, which may refresh the sections and leave sec dangling.
  const SidebarSectionKind kind = sec->kind;
  if (kind == SidebarSectionKind::Recents) {
    if (sec->rows.empty()) return false;
    clear_recent_history(p.ui);
    return true;
  }
  // Kept so that a press which commits an edit but then adds nothing still reports a change. In
  // the returns below the new item is tried first, so an earlier commit never keeps it from being
  // made.
  const bool committed = commit_sidebar_editor(p.ui, p.fonts);
  switch (kind) {
    case SidebarSectionKind::Layouts:
      show_section_kind(p.s, kind);
      return open_layout_section_menu(p.s, p.fonts);
    case SidebarSectionKind::Bookmarks: return new_bookmark_folder(p.s, std::nullopt, p.fonts) || committed;
    case SidebarSectionKind::Tags: return add_sidebar_tag(p.s, p.fonts, std::nullopt) || committed;
    case SidebarSectionKind::Places: open_network_place_input(p.s, p.fonts); return true;
    default: return committed;
  }
}

// Rows with a tree payload are toggled by node id in whichever section they stand; only rows
// without one go on to the bookmark folder and tag cases.
bool press_row_expander(Press& p, std::size_t section, std::size_t row) {
  const SidebarRow* r = row_at(p.s, section, row);
  if (r == nullptr) return false;
  const SidebarSectionKind kind = p.s.sections[section].kind;
  if (r->tree_kind != TreePayloadKind::None) {
    const std::uint32_t node = r->node_id;
    const bool expanding = !p.s.expanded_nodes.contains(node);
    if (expanding) {
      p.s.expanded_nodes.insert(node);
      // Children are asked for on opening only; folding needs nothing from the file system.
      fs::request_dir_tree_children(node);
    } else {
      p.s.expanded_nodes.erase(node);
    }
    // Has to come before the refresh: row_key reads r, and the refresh may replace the row it
    // points to.
    start_row_expansion(p.s, row_key(*r, kind), row, expanding);
    DirTreeRows trees(fs::dir_tree(), p.fonts, p.s);
    refresh_tree_rows(p.s, section, trees);
    return true;
  }
  if (kind == SidebarSectionKind::Bookmarks) return toggle_bookmark_folder_row(p.s, row, p.fonts);
  if (kind != SidebarSectionKind::Tags) return false;
  const auto tag = parse_tag_location(r->path);
  if (!tag) return false;
  // The tag store keeps the folded tags, the reverse of expanded_nodes. A tag found in collapsed
  // is erased and the lambda returns true, so expanding is true; a tag not found is inserted and
  // gives false.
  const bool expanding = store::change_tags([&](store::TagStore& tags) {
    const bool folded = tags.collapsed.contains(*tag);
    if (folded) {
      tags.collapsed.erase(*tag);
    } else {
      tags.collapsed.insert(*tag);
    }
    ++tags.revision;
    return folded;
  });
  start_row_expansion(p.s, row_key(*r, kind), row, expanding);
  refresh_tag_rows(p.s, p.fonts);
  return true;
}

bool press_tag_dot(Press& p, std::size_t row) {
  // Read before the commit, which may drop the editor. A press on the dot whose editor is already
  // open ends with the commit and does not open it again.
  const bool open_here = p.s.tag_editor && p.s.tag_editor->row == row;
  commit_sidebar_editor(p.ui, p.fonts);
  if (open_here) return true;
  open_tag_editor(p.s, row, p.fonts);
  return true;
}

bool press_row_menu(Press& p, std::size_t section, std::size_t row) {
  commit_sidebar_editor(p.ui, p.fonts);
  // Looked up after the commit, so that the index is checked against the sections as the commit
  // left them. The result is true even when no menu opens.
  const SidebarSection* sec = section_at(p.s, section);
  if (sec == nullptr) return true;
  switch (sec->kind) {
    case SidebarSectionKind::Layouts: open_layout_row_menu(p.s, row, p.fonts); break;
    case SidebarSectionKind::Bookmarks: open_bookmark_folder_menu(p.s, row, p.fonts); break;
    default: open_tag_menu(p.s, row, p.fonts); break;
  }
  return true;
}

// Swatches 0 to 6 are palette colours, 7 clears the colour, and 8 or more moves to the hex field
// without changing anything. Swatch 3, for example, gives a palette colour with payload {3, 0, 0},
// while 7 passes on the default TagColor.
bool press_swatch(Press& p, std::uint8_t swatch) {
  if (!p.s.tag_editor) return false;
  if (swatch >= 8) {
    focus_tag_hex_field(p.s);
    return true;
  }
  store::TagColor colour{};  // swatch 7: no colour
  if (swatch < 7) colour = {.kind = store::TagColor::Kind::palette, .payload = {swatch, 0, 0}};
  SidebarTagEditor& editor = *p.s.tag_editor;
  // The picker goes back to the same starting hue, saturation and value for each swatch, rather
  // than keeping those of an earlier free choice.
  editor.hue = 0;
  editor.saturation = 1;
  editor.value = 1;
  apply_tag_editor_colour(p.s, colour, p.fonts);
  return true;
}

// Needs an open tag menu, which press_popup_item checks before calling.
bool press_tag_menu_item(Press& p, std::size_t entry) {
  // Moved out before the menu is closed, because the entries and the row are still needed
  // afterwards. Closing first also lets an action open its own editor with the menu already gone;
  // an entry past the end just closes the menu.
  const SidebarRowMenu menu = std::move(*p.s.tag_menu);
  close_tag_menu(p.s);
  if (entry >= menu.entries.size()) return true;
  const auto tag = static_cast<std::uint32_t>(menu.id);
  switch (static_cast<TagMenuAction>(menu.entries[entry].action)) {
    case TagMenuAction::NewChild: add_sidebar_tag(p.s, p.fonts, tag); break;
    case TagMenuAction::Rename: begin_tag_rename(p.s, menu.row, p.fonts); break;
    case TagMenuAction::Recolor: open_tag_editor(p.s, menu.row, p.fonts); break;
    case TagMenuAction::Delete: delete_tag_row(p.s, tag, p.fonts); break;
  }
  return true;
}

// Works like press_tag_menu_item, with the folder id in menu.id. The action is read from the
// entry, not from its position, so entries can be reordered freely.
bool press_folder_menu_item(Press& p, std::size_t entry) {
  const SidebarRowMenu menu = std::move(*p.s.bookmark_menu);
  close_bookmark_folder_menu(p.s);
  if (entry >= menu.entries.size()) return true;
  const auto folder = static_cast<std::uint32_t>(menu.id);
  switch (static_cast<BookmarkFolderAction>(menu.entries[entry].action)) {
    case BookmarkFolderAction::NewSubfolder: new_bookmark_folder(p.s, folder, p.fonts); break;
    case BookmarkFolderAction::Rename: begin_bookmark_rename(p.s, menu.row, p.fonts); break;
    case BookmarkFolderAction::Delete: delete_bookmark_folder_row(p.s, folder, p.fonts); break;
  }
  return true;
}

// The check for the section menu compares LayoutMenuAction values by order, so NewFromTemplate has
// to stay the last of the actions that menu offers; a later value only closes the menu.
bool press_layout_menu_item(Press& p, std::size_t entry) {
  const SidebarRowMenu menu = std::move(*p.s.layout_menu);
  close_layout_menu(p.s);
  if (entry >= menu.entries.size()) return true;
  const auto action = static_cast<LayoutMenuAction>(menu.entries[entry].action);
  if (action == LayoutMenuAction::NewFromTemplate) {
    open_layout_template_dialog(p.ui, p.fonts);
    return true;
  }
  // The section menu holds only the three ways to make a layout.
  if (menu.section_menu && action > LayoutMenuAction::NewFromTemplate) return true;
  run_layout_menu_action(p.ui, action, menu.row, p.ctx, p.fonts);
  return true;
}

// If more than one menu were set, the tag menu would win, then the bookmark menu.
// run_sidebar_menu_accelerator picks in the same order, so a letter index always refers to the
// menu that is pressed here.
bool press_popup_item(Press& p, std::size_t entry) {
  if (p.s.tag_menu) return press_tag_menu_item(p, entry);
  if (p.s.bookmark_menu) return press_folder_menu_item(p, entry);
  if (p.s.layout_menu) return press_layout_menu_item(p, entry);
  return false;
}

}  // namespace

void delete_tag_row(Sidebar& s, std::uint32_t tag, text::FontContext& fonts) {
  if (auto removed = delete_tag(s, tag)) {
    // Kept for undo; the count is how many items carried the tag.
    std::string name = store::tag_display_name(removed->tag);
    // Counted before the call, because removed is moved into its first argument and its
    // assignments could be gone by the time a later argument is evaluated.
    const auto count = static_cast<std::uint64_t>(removed->assignments.size());
    remember_removed_tag(std::move(*removed), std::move(name), count);
  }
  // Runs even when delete_tag finds nothing to remove, so the rows match the store either way.
  refresh_tag_rows(s, fonts);
}

bool run_sidebar_menu_accelerator(UiState& ui, const TabContext& ctx, text::FontContext& fonts, char32_t typed) {
  Sidebar& s = *ui.sidebar;
  const std::optional<SidebarRowMenu>& menu =
      s.tag_menu ? s.tag_menu : (s.bookmark_menu ? s.bookmark_menu : s.layout_menu);
  if (!menu || s.menu_row_drag) return false;
  for (std::size_t i = 0; i < menu->entries.size(); ++i) {
    if (menu->entries[i].letter != typed) continue;
    Press p{ui, ctx, fonts, s};
    // The press moves the menu's content out and closes it, and menu refers to that same object,
    // so the loop must end here without touching it again.
    press_popup_item(p, i);
    return true;
  }
  return false;
}

namespace {

// The filter takes the keyboard the way its key command gives it, leaving
// a pane's filter box.
bool focus_filter(UiState& ui) {
  focus_sidebar_filter(ui);
  return true;
}

bool press_filter_mode(Press& p, fs::SearchMode asked) {
  switch_search_mode(p.ui, p.ctx, asked);
  // Read back from the setting instead of taken from asked, so the filter follows the mode really
  // in force after the switch.
  p.s.filter.match_mode = store::search_mode();
  return focus_filter(p.ui);
}

// Picks the handler by hit kind and returns whether something changed. What first and second mean
// depends on the kind: section and row for rows, the result index for FilterHit, the entry for
// PopupItem.
bool run_hit(Press& p, const SidebarHit& hit) {
  switch (hit.kind) {
    case H::ToggleButton: p.s.focus.open = !p.s.focus.open; return true;
    case H::SectionTab: {
      const SidebarSection* sec = section_at(p.s, hit.first);
      if (sec == nullptr || section_hidden(p.s, sec->kind)) return false;
      // A collapsed panel is opened first, since its section would otherwise be selected but stay
      // folded away.
      set_panel_collapsed(p.s, panel_of_section(p.s, hit.first), false);
      show_section_kind(p.s, sec->kind);
      return true;
    }
    case H::Row: return press_row(p, hit.first, hit.second);
    // A search result opens where a sidebar row opens: in the focused pane,
    // a folder as itself and a file in its folder with the cursor on it.
    case H::FilterHit: return open_filter_hit(p.ui, p.ctx, hit.first, TabOpenMode::InPlace, false);
    case H::RowRemove: return press_row_remove(p, hit.first, hit.second);
    case H::FilterField: return focus_filter(p.ui);
    case H::WildcardHint: return press_filter_mode(p, fs::SearchMode::Wildcard);
    case H::FilterMode:
      return press_filter_mode(p, hit.payload == 0 ? fs::SearchMode::Wildcard : fs::SearchMode::Regex);
    case H::SectionAction: return press_section_action(p, hit.first);
    case H::RowExpander: return press_row_expander(p, hit.first, hit.second);
    case H::TagDot: return press_tag_dot(p, hit.second);
    case H::RowMenu: return press_row_menu(p, hit.first, hit.second);
    // The press is taken but does nothing more here; for the colour field and the hue strip,
    // press_sidebar goes on to pick the colour.
    case H::EditingRow:
    case H::TagEditorColorField:
    case H::TagEditorHueStrip:
    case H::TagEditor: return true;
    case H::TagEditorSwatch: return press_swatch(p, hit.payload);
    case H::TagEditorHex: focus_tag_hex_field(p.s); return true;
    case H::PopupItem: return press_popup_item(p, hit.first);
    // Closes all three menus without asking which one is open.
    case H::PopupOutside:
      close_tag_menu(p.s);
      close_layout_menu(p.s);
      close_bookmark_folder_menu(p.s);
      return true;
    case H::PanelCollapse: toggle_panel_collapsed(p.s, hit.first); return true;
    case H::LayoutLock: return toggle_layout_lock(p.ui, hit.second, p.fonts);
    case H::LayoutReload: reload_layout(p.ui, hit.second, p.ctx, p.fonts); return true;
    default: return false;  // drags start in the input code
  }
}

}  // namespace

bool handle_sidebar_hit(UiState& ui, const ui::TabContext& ctx, const SidebarHit& hit, text::FontContext& fonts) {
  Press p{ui, ctx, fonts, *ui.sidebar};
  // Taken before the commit and the action, since either one can change the tags.
  const std::uint64_t tags_before = store::tags_revision();
  move_keyboard_focus(p.s, hit);
  const bool committed = commits_first(hit.kind) && commit_sidebar_editor(ui, fonts);
  // run_hit stands on the left so that it runs in any case; with committed first, a committed edit
  // would swallow the click's own action.
  const bool changed = run_hit(p, hit) || committed;
  // Tag tabs show a tag's name and its files.
  if (store::tags_revision() != tags_before) refresh_virtual_location_tabs(window_panes(ui), ctx);
  return changed;
}

std::optional<bool> press_sidebar(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts,
                                  float window_width, float window_height, float x, float y) {
  const SidebarHitInput in{.metrics = current_sidebar_metrics(),
                           .window_width = window_width,
                           .window_height = window_height,
                           .user_network_place = [](std::string_view path) { return store::is_network_place(path); }};
  const SidebarHit hit = hit_test_sidebar(*ui.sidebar, in, x, y);
  // The toggle button belongs to the top band's own press.
  if (hit.kind == H::Nothing || hit.kind == H::ToggleButton) return std::nullopt;
  // The gap's fit button acts at once; a splitter or a Tags or Bookmarks
  // row waits for a drag or, for a row, the release that makes it a click.
  const SidebarFrame frame = sidebar_frame(*ui.sidebar, in.metrics, window_width, window_height);
  if (hit.kind == H::PanelGrip) return press_panel_fit(*ui.sidebar, frame, hit.first);
  // The right edge resizes the sidebar until the release; the edge stays
  // where the pointer holds it.
  if (hit.kind == H::ResizeEdge) {
    // grab is the distance from the edge to the pointer: with the edge at 240 and the press at 243
    // it is 3. Without it the edge would jump to the pointer on the first move.
    ui.pointer.capture = capture::SidebarWidth{.grab = x - (frame.rect.x + frame.rect.width)};
    return true;
  }
  // A held scrollbar thumb moves and shows as held at once.
  if (arm_sidebar_press_drag(*ui.sidebar, hit, frame, x, y)) return hit.kind == H::Scrollbar;
  // Reached only when no drag was armed. An armed press has already returned, as a change for the
  // scrollbar only; a row's click waits for sidebar_press_drag_released.
  const bool changed = handle_sidebar_hit(ui, ctx, hit, fonts);
  // A press on the colour square or the hue bar picks the colour under it
  // and holds on to that part until the release.
  if (hit.kind == H::TagEditorColorField || hit.kind == H::TagEditorHueStrip) {
    // Measured again, because the action just run may have changed the layout since the first
    // frame was taken.
    const SidebarFrame f = sidebar_frame(*ui.sidebar, in.metrics, window_width, window_height);
    const TagColourPart part = hit.kind == H::TagEditorColorField ? TagColourPart::Square : TagColourPart::HueBar;
    // The drag is begun first, so it starts whatever changed holds.
    return begin_tag_colour_drag(*ui.sidebar, f, part, x, y, fonts) || changed;
  }
  return changed;
}

std::optional<TextFocusKind> sidebar_text_input_at(const UiState& ui, float window_width, float window_height,
                                                   float x, float y) {
  // No network place check is supplied: only the text fields matter here, and every row kind gives
  // none.
  const SidebarHitInput in{.metrics = current_sidebar_metrics(),
                           .window_width = window_width,
                           .window_height = window_height,
                           .user_network_place = {}};
  switch (hit_test_sidebar(*ui.sidebar, in, x, y).kind) {
    case H::FilterField: return TextFocusKind::SidebarFilter;
    case H::EditingRow:
    case H::TagEditorHex: return TextFocusKind::SidebarEditor;
    default: return std::nullopt;
  }
}

bool open_sidebar_row_popup(UiState& ui, const ui::TabContext& ctx, text::FontContext& fonts, float window_width,
                            float window_height, float x, float y) {
  const SidebarHitInput in{.metrics = current_sidebar_metrics(),
                           .window_width = window_width,
                           .window_height = window_height,
                           .user_network_place = [](std::string_view path) { return store::is_network_place(path); }};
  const SidebarHit hit = hit_test_sidebar(*ui.sidebar, in, x, y);
  // Only the body of a row counts; its dot, expander or buttons are other kinds and give false.
  if (hit.kind != H::Row) return false;
  const SidebarSection* sec = section_at(*ui.sidebar, hit.first);
  if (sec == nullptr || hit.second >= sec->rows.size()) return false;
  const bool popup = sec->kind == SidebarSectionKind::Layouts || sec->kind == SidebarSectionKind::Tags ||
                     (sec->kind == SidebarSectionKind::Bookmarks &&
                      sec->rows[hit.second].row_kind == SidebarRowKind::BookmarkFolder);
  if (!popup) return false;
  // Sent as a RowMenu hit through the usual path, so the focus move and the editor commit happen
  // just as for the button.
  handle_sidebar_hit(ui, ctx, SidebarHit{.kind = H::RowMenu, .first = hit.first, .second = hit.second}, fonts);
  return true;
}

}  // namespace quorin::ui
