/*
 * Lets the user drag entries of an open sidebar menu into another order, in three steps: arming on
 * a press, following the pointer, and moving the entry. The first two share the sidebar's
 * menu_row_drag, which holds the press point, the pointer and the target slot. Each step looks up
 * the open menu again instead of keeping a pointer to it, so a menu that closes during the drag is
 * noticed.
 */
#include "ui/chrome/sidebar/menu_row_drag.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "store/menus/menu_customization.h"
#include "store/menus/menu_customization_ops.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {

namespace {

constexpr float kMenuRowStep = 26;  // menu rows are 26 px apart
constexpr float kMenuRowsInset = 5;  // the first row starts 5 px below the menu's top
constexpr float kMenuDragStartSquared = 16;  // 4 px

// The open menu whose entries the user may reorder, as the hit test finds
// it, with its section and the menu kind its order is kept under.
struct ReorderableMenu {
  SidebarRowMenu* menu = nullptr;
  SidebarSectionKind section = SidebarSectionKind::None;
  store::MenuKind kind = store::MenuKind::none;
};
// The tag menu comes first, and an open bookmark menu wins over a layout menu. The Layouts section
// menu yields none, which is what keeps its entries fixed.
std::optional<ReorderableMenu> reorderable_menu(Sidebar& s) {
  if (s.tag_menu) return ReorderableMenu{&*s.tag_menu, SidebarSectionKind::Tags, store::MenuKind::sidebar_tag};
  if (s.layout_menu && !s.bookmark_menu) {
    if (s.layout_menu->section_menu) return std::nullopt;
    return ReorderableMenu{&*s.layout_menu, SidebarSectionKind::Layouts, store::MenuKind::sidebar_layout};
  }
  if (s.bookmark_menu) {
    return ReorderableMenu{&*s.bookmark_menu, SidebarSectionKind::Bookmarks, store::MenuKind::sidebar_bookmark};
  }
  return std::nullopt;
}

}  // namespace

bool arm_menu_row_drag(Sidebar& s, const SidebarFrame& f, std::size_t entry, float x, float y) {
  const std::optional<ReorderableMenu> open = reorderable_menu(s);
  if (!open || entry >= open->menu->entries.size()) return false;
  const std::optional<Rect> rect = row_menu_rect(f, open->section, *open->menu);
  if (!rect) return false;
  // Entry 2 has its top at 5 + 2 * 26 = 57 px below the menu's top.
  const float top = rect->y + kMenuRowsInset + kMenuRowStep * static_cast<float>(entry);
  s.menu_row_drag = SidebarMenuRowDrag{.row = entry,
                                       .press_x = x,
                                       .press_y = y,
                                       .pointer_y = y,
                                       .row_rect = Rect{rect->x, top, rect->width, kMenuRowStep},
                                       .target = entry};
  return true;
}

std::optional<bool> menu_row_drag_moved(Sidebar& s, const SidebarFrame& f, float x, float y) {
  if (!s.menu_row_drag) return std::nullopt;
  SidebarMenuRowDrag& d = *s.menu_row_drag;
  if (!d.started) {
    const float dx = x - d.press_x;
    const float dy = y - d.press_y;
    // Squared lengths spare the root: a move of (3, 2) gives 13 and stays a press, (3, 3) gives 18
    // and starts the drag.
    if (dx * dx + dy * dy <= kMenuDragStartSquared) {
      d.pointer_y = y;
      return false;
    }
    // The lock is asked only before the start, so a drag already under way goes on if the setting
    // changes.
    if (store::menu_drag_lock()) return std::nullopt;
    d.started = true;
  }
  d.pointer_y = y;
  const std::optional<ReorderableMenu> open = reorderable_menu(s);
  const std::optional<Rect> rect = open ? row_menu_rect(f, open->section, *open->menu) : std::nullopt;
  // With the menu gone or empty the last target stays as it was.
  if (!rect || open->menu->entries.empty()) return true;
  // A pointer 60 px below the menu's top gives (60 - 5) / 26, so slot 2. Negative values are
  // raised to 0 first, because converting them to an unsigned type is undefined.
  const float slot = std::max(std::floor((y - rect->y - kMenuRowsInset) / kMenuRowStep), 0.0F);
  d.target = std::min(static_cast<std::size_t>(slot), open->menu->entries.size() - 1);
  return true;
}

bool move_menu_row(Sidebar& s, std::size_t from, std::size_t to) {
  const std::optional<ReorderableMenu> open = reorderable_menu(s);
  if (!open) return false;
  std::vector<SidebarMenuEntry>& entries = open->menu->entries;
  if (from >= entries.size()) return false;
  to = std::min(to, entries.size() - 1);
  if (to == from) return false;
  const auto at = [&](std::size_t i) { return entries.begin() + static_cast<std::ptrdiff_t>(i); };
  // Only the entries between the two places shift by one: in A B C D, 1 to 3 gives A C D B, and 3
  // to 1 gives A D B C.
  if (from < to) {
    std::rotate(at(from), at(from + 1), at(to + 1));
  } else {
    std::rotate(at(to), at(from), at(from + 1));
  }
  std::vector<std::string> identities;
  for (const SidebarMenuEntry& entry : entries) identities.emplace_back(entry.key);
  // The open menu keeps its new order whatever the update reports; the result only decides whether
  // the settings are marked as changed.
  const bool saved = store::update_customized_menu(
      open->kind, [&](store::CustomizedMenu& custom) { return store::save_menu_order(custom, identities); });
  if (saved) store::mark_settings_changed();
  return true;
}

}  // namespace quorin::ui
