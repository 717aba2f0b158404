/*
 * Closes row menus by dropping their state, and tells which entries of the open layout menu a
 * locked row refuses.
 */
#include "ui/chrome/sidebar/row_menus.h"

#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

bool close_layout_menu(Sidebar& s) {
  const bool was = s.layout_menu.has_value();
  s.layout_menu.reset();
  return was;
}

bool close_bookmark_folder_menu(Sidebar& s) {
  const bool was = s.bookmark_menu.has_value();
  s.bookmark_menu.reset();
  return was;
}

bool layout_menu_entry_locked(const Sidebar& s, std::size_t entry) {
  // The section menu belongs to no row, so its `row` is not consulted.
  if (!s.layout_menu || s.layout_menu->section_menu || entry >= s.layout_menu->entries.size()) return false;
  const auto section = section_index_of(s, SidebarSectionKind::Layouts);
  // The menu holds only a row index, which the current rows may no longer reach.
  if (!section || s.layout_menu->row >= s.sections[*section].rows.size()) return false;
  if (s.sections[*section].rows[s.layout_menu->row].lock != kRowLockLocked) return false;
  // Entries stand in shown order, so the action is read from the entry, not from its position.
  const auto action = static_cast<LayoutMenuAction>(s.layout_menu->entries[entry].action);
  return action == LayoutMenuAction::SaveInto || action == LayoutMenuAction::Delete;
}

}  // namespace quorin::ui
