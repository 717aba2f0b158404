/*
 * Opens the sidebar's pop-up menus for layouts, bookmark folders and tags. Each opener first
 * checks its section or row, then closes the sidebar's editors and stores a new SidebarRowMenu in
 * the Sidebar, so a refused call leaves the sidebar as it was. Row menus pass their candidates
 * through the user's customisation, while the menu of the layout section is shown as listed.
 */
#include "ui/overlays/menus/row_menu_openers.h"

#include <algorithm>

#include "text/shape_text.h"
#include "ui/overlays/menus/menu_customize.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

// layout_candidate indexes this table with the action's number, so each entry must stay at the
// position equal to its action.
constexpr SidebarMenuCandidate kLayoutSectionEntries[] = {
    {0, "save_current_as", TextId::layout_menu_save_current},
    {1, "new_blank", TextId::layout_menu_new_blank},
    {2, "new_from_template", TextId::layout_menu_new_from_template},
};

// Keys must be unique within a menu: customized_sidebar_entries uses them to find an entry's
// action again after reordering.
constexpr SidebarMenuCandidate kBookmarkFolderEntries[] = {
    {0, "new_subfolder", TextId::bookmark_menu_new_subfolder},
    {1, "rename", TextId::bookmark_menu_rename},
    {2, "delete", TextId::bookmark_menu_delete},
};

constexpr SidebarMenuCandidate kTagEntries[] = {
    {0, "new_child", TextId::tag_menu_new_child},
    {1, "rename", TextId::tag_menu_rename},
    {2, "recolor", TextId::tag_menu_recolor},
    {3, "delete", TextId::tag_delete_btn},
};

// The lock state changes only the label. The action and the key "lock" stay the same, so one
// customised entry covers both locking and unlocking.
SidebarMenuCandidate layout_candidate(LayoutMenuAction action, bool locked) {
  const auto a = static_cast<std::uint8_t>(action);
  switch (action) {
    case LayoutMenuAction::Load: return {a, "load", TextId::layout_menu_load};
    case LayoutMenuAction::Reload: return {a, "reload", TextId::layout_menu_reload};
    case LayoutMenuAction::SaveInto: return {a, "save_into", TextId::layout_menu_save_into};
    case LayoutMenuAction::Duplicate: return {a, "duplicate", TextId::layout_menu_duplicate};
    case LayoutMenuAction::Rename: return {a, "rename", TextId::layout_menu_rename};
    case LayoutMenuAction::Lock: return {a, "lock", locked ? TextId::layout_menu_unlock : TextId::layout_menu_lock};
    case LayoutMenuAction::Delete: return {a, "delete", TextId::layout_delete_btn};
    // Reached by the actions without a case above; their numbers must be valid positions in the
    // section table.
    default: return kLayoutSectionEntries[a];
  }
}

std::vector<SidebarMenuEntry> plain_entries(text::FontContext& fonts, std::span<const SidebarMenuCandidate> candidates) {
  std::vector<SidebarMenuEntry> out;
  for (const SidebarMenuCandidate& c : candidates) {
    out.push_back({.action = c.action, .key = c.key, .label = text::shape_ui_label(fonts, i18n::tr(c.label))});
  }
  return out;
}

// The count is read before the entries are moved into the menu, and has to match them.
SidebarRowMenu row_menu(std::size_t row, std::uint64_t id, std::vector<SidebarMenuEntry> entries) {
  const std::size_t count = entries.size();
  return SidebarRowMenu{.row = row, .items = count, .id = id, .entries = std::move(entries)};
}

}  // namespace

std::vector<SidebarMenuEntry> customized_sidebar_entries(text::FontContext& fonts, store::MenuKind kind,
                                                         std::span<const SidebarMenuCandidate> candidates) {
  // Through the context menu's customisation, so these menus follow the
  // same order, hiding and letter rules.
  std::vector<MenuItem> items;
  for (const SidebarMenuCandidate& c : candidates) {
    MenuItem item;
    const std::string_view label = i18n::tr(c.label);
    item.label = text::shape_ui_label(fonts, label);
    item.text = std::string(label);
    item.identity_id = c.key;
    item.id = c.key;
    items.push_back(std::move(item));
  }
  customize_menu_items(items, kind, fonts);
  std::vector<SidebarMenuEntry> out;
  for (MenuItem& item : items) {
    // Items may come back reordered or fewer, so the action is looked up by key, not by position.
    // Each remaining item must still carry the key of a candidate and its shaped label, since both
    // are used without a check.
    const auto from = std::ranges::find(candidates, *item.identity_id, &SidebarMenuCandidate::key);
    SidebarMenuEntry entry{.action = from->action, .key = from->key, .label = std::move(*item.label)};
    // Without a letter, the entry's letter fields keep their defaults.
    if (item.accel != kNoAccel) {
      entry.letter = item.accel;
      entry.letter_label = std::move(item.accel_label);
    }
    out.push_back(std::move(entry));
  }
  return out;
}

std::vector<SidebarMenuCandidate> fixed_sidebar_menu_entries(store::MenuKind kind) {
  switch (kind) {
    case store::MenuKind::sidebar_tag: return {std::begin(kTagEntries), std::end(kTagEntries)};
    case store::MenuKind::sidebar_bookmark: return {std::begin(kBookmarkFolderEntries), std::end(kBookmarkFolderEntries)};
    // Lists both Load and Reload, although open_layout_row_menu offers just one of them for a
    // given row. The lock entry appears with its "lock" label, as there is no row to take a state
    // from.
    case store::MenuKind::sidebar_layout: {
      std::vector<SidebarMenuCandidate> out;
      for (const LayoutMenuAction a : {LayoutMenuAction::Load, LayoutMenuAction::Reload, LayoutMenuAction::SaveInto,
                                       LayoutMenuAction::Duplicate, LayoutMenuAction::Rename, LayoutMenuAction::Lock,
                                       LayoutMenuAction::Delete}) {
        out.push_back(layout_candidate(a, false));
      }
      return out;
    }
    default: return {};
  }
}

bool open_layout_row_menu(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  const auto section = section_index_of(s, SidebarSectionKind::Layouts);
  if (!section || row >= s.sections[*section].rows.size()) return false;
  close_sidebar_editors(s);
  const std::uint8_t lock = s.sections[*section].rows[row].lock;
  std::vector<SidebarMenuCandidate> candidates;
  const auto add = [&](LayoutMenuAction action) { candidates.push_back(layout_candidate(action, lock == kRowLockLocked)); };
  // The current layout's row can only be renamed. For other rows the entries depend on their
  // state: a locked row that is both the active and the scene layout gets Reload, Duplicate,
  // Rename, Unlock and Delete, before the user's hiding and order apply.
  if (s.current_layout_row == row) {
    add(LayoutMenuAction::Rename);
  } else {
    const bool active = s.active_layout_row == row;
    add(active ? LayoutMenuAction::Reload : LayoutMenuAction::Load);
    if (s.scene_layout_row != row) add(LayoutMenuAction::SaveInto);
    add(LayoutMenuAction::Duplicate);
    add(LayoutMenuAction::Rename);
    // A row marked kRowNoLock has no lock to switch, so the entry is left out.
    if (lock != kRowNoLock) add(LayoutMenuAction::Lock);
    add(LayoutMenuAction::Delete);
  }
  s.layout_menu = row_menu(row, 0, customized_sidebar_entries(fonts, store::MenuKind::sidebar_layout, candidates));
  return true;
}

bool open_layout_section_menu(Sidebar& s, text::FontContext& fonts) {
  if (!section_index_of(s, SidebarSectionKind::Layouts)) return false;
  close_sidebar_editors(s);
  s.layout_menu = row_menu(0, 0, plain_entries(fonts, kLayoutSectionEntries));
  // Row 0 is only a filler here; this flag tells the section's menu from the menu of the first
  // layout row.
  s.layout_menu->section_menu = true;
  return true;
}

bool open_bookmark_folder_menu(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  const auto section = bookmarks_section_index(s.sections);
  if (!section || row >= s.sections[*section].rows.size()) return false;
  const SidebarRow& r = s.sections[*section].rows[row];
  if (r.row_kind != SidebarRowKind::BookmarkFolder) return false;
  // Copied before the editors are closed, so nothing has to be read through `r` after the sidebar
  // has changed.
  const std::uint32_t folder = r.folder_id;
  close_sidebar_editors(s);
  s.bookmark_menu =
      row_menu(row, folder, customized_sidebar_entries(fonts, store::MenuKind::sidebar_bookmark, kBookmarkFolderEntries));
  return true;
}

bool open_tag_menu(Sidebar& s, std::size_t row, text::FontContext& fonts) {
  // The tag's id is kept in the menu beside the row number, and a row without a tag id is refused
  // before anything closes.
  const auto tag = tag_id_of_row(s, row);
  if (!tag) return false;
  close_sidebar_editors(s);
  s.tag_menu = row_menu(row, *tag, customized_sidebar_entries(fonts, store::MenuKind::sidebar_tag, kTagEntries));
  return true;
}

}  // namespace quorin::ui
