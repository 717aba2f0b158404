/*
 * Runs the text inputs that open over sidebar rows, for renames and for entering a network place.
 * Each open input is an optional in the Sidebar, and typed text goes to the first one
 * active_sidebar_field finds. Committing a rename moves its input out of the Sidebar, changes the
 * store and then refreshes the rows. The network place stays in the Sidebar during its commit
 * because it can be refused. Bookmark changes hold the store lock only for the change itself, and
 * the rows are rebuilt after it is released.
 */
#include "ui/chrome/sidebar/inline_editors.h"

#include <algorithm>
#include <limits>

#include "base/text.h"
#include "fs/locations/location.h"
#include "i18n/text_lookup.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/path_lists.h"
#include "store/layouts/shared_layouts.h"
#include "store/settings/settings_signals.h"
#include "store/tags/shared_tags.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/layout_activity.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"
#include "ui/chrome/sidebar/sidebar_steps.h"
#include "ui/chrome/sidebar/tag_actions.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

std::optional<std::size_t> bookmark_folder_row(const Sidebar& s, std::uint32_t folder) {
  const auto section = bookmarks_section_index(s.sections);
  if (!section) return std::nullopt;
  const auto& rows = s.sections[*section].rows;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].row_kind == SidebarRowKind::BookmarkFolder && rows[i].folder_id == folder) return i;
  }
  return std::nullopt;
}

// The layout rename: a saved layout takes the new name (the unsaved scene
// becoming an ordinary layout); "(Current Layout)" saves the window as a
// new layout under it.
void commit_layout_rename(Sidebar& s, const LayoutRenameWindow& window, text::FontContext& fonts,
                          const SidebarRowInput& input) {
  const std::string name = store::normalize_layout_name(input.field.text);
  // Rows of saved layouts share their index with the library's entries, so a row at or past the
  // end is the "(Current Layout)" row. With 3 entries, rows 0 to 2 rename and row 3 saves.
  const bool saved = store::read_layouts(
      [&](const store::LayoutLibrary& library) { return input.row < library.entries.size(); });
  if (saved) {
    const bool changed = store::change_layouts([&](store::LayoutLibrary& library) {
      // The bounds are checked again because the library may have changed since the separate read
      // above.
      if (input.row >= library.entries.size() || name.empty()) return false;
      store::LayoutEntry& entry = library.entries[input.row];
      // Confirming an unnamed entry under its present name is still a change, because it clears
      // the flag.
      if (entry.name == name && !entry.unnamed) return false;
      entry.name = name;
      entry.unnamed = false;
      ++library.revision;
      return true;
    });
    if (changed) store::mark_layouts_dirty();
  } else if (!name.empty()) {
    // Taken before change_layouts, so the window's callback does not run in the middle of a
    // library change.
    store::WindowSnapshot snapshot = window.snapshot();
    const std::uint64_t id = store::change_layouts([&](store::LayoutLibrary& library) {
      const std::size_t index = store::add_layout(library, name, std::move(snapshot));
      return library.entries[index].id;
    });
    store::mark_layouts_dirty();
    // A reference member, so this writes the caller's value although `window` is const; the
    // refresh below then gets the new id.
    window.active_layout = id;
    record_layout_activity(store::ActivityKind::lay_save, name);
  }
  refresh_layout_rows(s, fonts, window.active_layout);
}

// A network place is a folder the program can list: an absolute path.
// The untouched prefill or an empty text just closes the input.
void commit_network_place(Sidebar& s) {
  const std::string text(base::trim(s.network_input->field.text));
  if (text.empty() || text == kNetworkPlacePrefill) {
    cancel_network_place_input(s);
    return;
  }
  if (!fs::is_absolute_real_path(text)) {
    // Returning without the cancel keeps the input and its placeholder row, so the text can be
    // corrected.
    s.network_input->refused = true;
    return;
  }
  std::vector<std::string> places = store::network_places();
  places.push_back(text);
  if (store::set_network_places(places)) store::mark_settings_changed();
  cancel_network_place_input(s);
}

void commit_bookmark_rename(Sidebar& s, text::FontContext& fonts, const SidebarRowInput& input) {
  const std::string text(base::trim(input.field.text));
  bool changed = false;
  {
    const store::LockedBookmarkStore locked = store::lock_bookmark_store();
    // A path marks a bookmark and its absence a folder, as begin_bookmark_rename set it up. An
    // empty text is passed on for a bookmark, while a folder keeps its name.
    if (input.path) {
      changed = store::rename_bookmark(*locked, *input.path, text);
    } else if (!text.empty()) {
      changed = store::rename_bookmark_folder(*locked, static_cast<std::uint32_t>(input.id), text);
    }
  }
  if (changed) store::mark_settings_changed();
  refresh_bookmark_rows(s, fonts);
}

void commit_tag_rename(const SidebarRowInput& input) {
  const auto id = static_cast<std::uint32_t>(input.id);
  store::change_tags([&](store::TagStore& tags) { return store::set_tag_name(tags, id, input.field.text); });
}

}  // namespace

void reveal_section(Sidebar& s, SidebarSectionKind kind) {
  show_section_kind(s, kind);
  const auto section = section_index_of(s, kind);
  if (!section) return;
  const std::size_t p = panel_of_section(s, *section);
  // The index can lie past the sidebar's own panels, and then there is no panel here to unfold.
  if (p < s.panels.size() && s.panels[p].collapsed) set_panel_collapsed(s, p, false);
}

text::TextField field_with_text(text::FontContext& fonts, std::string_view text) {
  text::TextField field = text::new_text_field(fonts);
  if (!text.empty()) text::insert_text(field, text, fonts);
  // Selecting comes last so that it covers the inserted text, and the first typed character
  // replaces the old name.
  text::select_all_text(field);
  return field;
}

bool begin_bookmark_rename(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  const auto section = bookmarks_section_index(s.sections);
  if (!section || row >= s.sections[*section].rows.size()) return false;
  const SidebarRow& r = s.sections[*section].rows[row];
  if (r.tree_kind == TreePayloadKind::Child) return false;
  SidebarRowInput input{.row = row};
  std::string initial;
  std::string placeholder;
  if (r.row_kind == SidebarRowKind::BookmarkFolder) {
    input.id = r.folder_id;
    const store::LockedBookmarkStore locked = store::lock_bookmark_store();
    if (const store::BookmarkFolder* folder = store::find_bookmark_folder(locked->folders, r.folder_id)) {
      initial = folder->name;
    }
    placeholder = std::string(i18n::tr(TextId::bookmark_folder_untitled));
  } else {
    input.path = r.path;
    const store::LockedBookmarkStore locked = store::lock_bookmark_store();
    // A bookmark without a name of its own opens an empty field, with the file name showing as
    // placeholder.
    initial = store::bookmark_name_for_path(locked->bookmarks, r.path).value_or("");
    placeholder = fs::file_name_of(r.path);
  }
  // Comes after the checks, so a row that cannot be renamed leaves other editors open. `r` is not
  // used from here on, which matters if closing an editor changes the rows.
  close_sidebar_editors(s);
  input.field = field_with_text(fonts, initial);
  input.placeholder = text::shape_ui_label(fonts, placeholder);
  s.bookmark_rename = std::move(input);
  return true;
}

bool open_layout_rename_input(Sidebar& s, std::size_t row, std::optional<std::string> initial,
                              text::FontContext& fonts) {
  const auto section = section_index_of(s, SidebarSectionKind::Layouts);
  if (!section || row >= s.sections[*section].rows.size()) return false;
  reveal_section(s, SidebarSectionKind::Layouts);
  close_sidebar_editors(s);
  s.layout_rename = SidebarRowInput{.row = row,
                                    .field = field_with_text(fonts, initial.value_or("")),
                                    .placeholder = text::shape_ui_label(fonts, i18n::tr(TextId::layout_name_placeholder))};
  return true;
}

void open_network_place_input(Sidebar& s, text::FontContext& fonts, std::string_view prefill) {
  close_sidebar_editors(s);
  const auto section = section_index_of(s, SidebarSectionKind::Places);
  if (!section) return;
  reveal_section(s, SidebarSectionKind::Places);
  auto& rows = s.sections[*section].rows;
  // The path stays empty, and cancel_network_place_input finds the placeholder by exactly that.
  rows.push_back(SidebarRow{.glyph = 3});
  // Scrolled down to the new row; painting clamps the scroll to the end.
  s.sections[*section].scroll_y = std::numeric_limits<float>::max();
  text::TextField field = text::new_text_field(fonts);
  text::insert_text(field, prefill, fonts);  // caret after the prefill, ready to go on typing
  s.network_input = SidebarRowInput{.row = rows.size() - 1,
                                    .field = std::move(field),
                                    .placeholder = text::shape_ui_label(fonts, kNetworkPlacePlaceholder)};
}

void cancel_network_place_input(Sidebar& s) {
  // Without an open input there is no placeholder to drop, so the rows are left alone.
  if (!s.network_input) return;
  s.network_input.reset();
  if (const auto section = section_index_of(s, SidebarSectionKind::Places)) {
    // Removes every row with an empty path, so an ordinary Places row has to carry one.
    std::erase_if(s.sections[*section].rows, [](const SidebarRow& row) { return row.path.empty(); });
  }
}

bool new_bookmark_folder(Sidebar& s, std::optional<std::uint32_t> parent, text::FontContext& fonts) {
  reveal_section(s, SidebarSectionKind::Bookmarks);
  std::optional<std::uint32_t> made;
  {
    const store::LockedBookmarkStore locked = store::lock_bookmark_store();
    made = store::create_bookmark_folder(*locked, i18n::tr(TextId::bookmark_folder_default_name), parent);
    // The parent is unfolded so that the rebuilt rows include the new folder, which the search
    // below needs to open its rename.
    if (made && parent) store::expand_bookmark_folder(*locked, *parent);
  }
  if (!made) return false;
  store::mark_settings_changed();
  rebuild_bookmark_rows(s, fonts);
  const auto row = bookmark_folder_row(s, *made);
  // The folder already exists at this point: false only means that its rename input did not open.
  return row && begin_bookmark_rename(s, *row, fonts);
}

bool delete_bookmark_folder_row(Sidebar& s, std::uint32_t folder, text::FontContext& fonts) {
  // The temporary lock lasts to the end of this statement, so the store is free again before the
  // rows are rebuilt.
  const bool deleted = store::delete_bookmark_folder(*store::lock_bookmark_store(), folder);
  if (!deleted) return false;
  store::mark_settings_changed();
  rebuild_bookmark_rows(s, fonts);
  return true;
}

bool toggle_bookmark_folder_row(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  const auto section = bookmarks_section_index(s.sections);
  if (!section || row >= s.sections[*section].rows.size()) return false;
  const SidebarRow& r = s.sections[*section].rows[row];
  if (r.row_kind != SidebarRowKind::BookmarkFolder) return false;
  // Copied because the rebuild below replaces the rows that `r` refers to.
  const std::uint32_t folder = r.folder_id;
  bool was_collapsed = false;
  {
    const store::LockedBookmarkStore locked = store::lock_bookmark_store();
    // Read before the toggle flips it: a folder that was collapsed is now opening, and the
    // animation is told so.
    was_collapsed = locked->collapsed.contains(folder);
    store::toggle_bookmark_folder(*locked, folder);
  }
  store::mark_settings_changed();
  start_row_expansion(s, SidebarRowKey::make(1, SidebarSectionKind::None, folder), row, was_collapsed);
  rebuild_bookmark_rows(s, fonts);
  return true;
}

text::TextField* active_sidebar_field(Sidebar& s) {
  for (std::optional<SidebarRowInput>* input : {&s.layout_rename, &s.bookmark_rename, &s.network_input, &s.tag_rename}) {
    // Points into the Sidebar, so it must not be kept once that input is closed or replaced.
    if (input->has_value()) return &(*input)->field;
  }
  if (s.tag_editor && s.tag_editor->hex_active) return &s.tag_editor->hex;
  return nullptr;
}

bool sidebar_input_insert(Sidebar& s, std::string_view text, text::FontContext& fonts) {
  text::TextField* field = active_sidebar_field(s);
  if (field == nullptr) return false;
  bool changed = false;
  if (text.empty()) {
    changed = text::delete_selection(*field);
    // delete_selection gets no fonts, so the layout of the shortened text is renewed here.
    if (changed) text::relayout_text_field(*field, fonts);
  } else {
    changed = text::insert_text(*field, text, fonts);
  }
  if (changed) sidebar_input_edited(s);
  return changed;
}

void sidebar_input_edited(Sidebar& s) {
  const text::TextField* field = active_sidebar_field(s);
  if (field == nullptr) return;
  // The address tells which input was edited, so a rename does not touch the tag colour or the
  // refused mark.
  if (s.tag_editor && field == &s.tag_editor->hex) reread_tag_hex(s);
  if (s.network_input && field == &s.network_input->field) s.network_input->refused = false;
}

void cancel_sidebar_editors(Sidebar& s) {
  // Has to come first: it does nothing once the network input is gone, and the placeholder row
  // would then stay behind.
  cancel_network_place_input(s);
  close_sidebar_editors(s);
}

bool commit_sidebar_input(Sidebar& s, const LayoutRenameWindow& window, text::FontContext& fonts) {
  if (!sidebar_is_editing(s)) return false;
  if (s.layout_rename) {
    // Moved out and reset before the commit, so the input is closed whatever the store answers and
    // the refreshed rows no longer have it over them.
    const SidebarRowInput input = std::move(*s.layout_rename);
    s.layout_rename.reset();
    commit_layout_rename(s, window, fonts, input);
    return true;
  }
  s.tag_editor.reset();
  // A refused text leaves network_input set, yet the result is still true, because an input was
  // open and has been handled.
  if (s.network_input) commit_network_place(s);
  if (s.bookmark_rename) {
    const SidebarRowInput input = std::move(*s.bookmark_rename);
    s.bookmark_rename.reset();
    commit_bookmark_rename(s, fonts, input);
  }
  if (s.tag_rename) {
    const SidebarRowInput input = std::move(*s.tag_rename);
    s.tag_rename.reset();
    commit_tag_rename(input);
    refresh_tag_rows(s, fonts);
  }
  return true;
}

}  // namespace quorin::ui
