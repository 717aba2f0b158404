/*
 * Handles search, highlight, pointer and keyboard input for an open context menu. `highlight` is a
 * path of item indices from the root, `open_path` the chain of parents whose submenus show, and
 * `scroll` has the root's entry first, then those of the submenus; the handlers must keep the
 * three in step. A pointer move or release is first offered to a held row press, and what isn't
 * part of one becomes hovering or an item action. Results go back to the caller as a MenuAction or
 * key outcome. After the search text changes, reset_menu_navigation rebuilds the visible rows and
 * drops the state tied to the old ones.
 */
#include "ui/overlays/menus/context_menu_nav.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>

#include "base/utf8_iter.h"
#include "fs/rows/fuzzy_matcher.h"
#include "store/settings/settings_table.h"
#include "ui/kit/input/key_predicates.h"
#include "ui/overlays/menus/context_menu_drag.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/overlays/menus/context_menu_scroll.h"
#include "ui/overlays/menus/menu_customize.h"

namespace quorin::ui {
namespace {

using platform::KeyCode;

// The child list the highlight's panel shows: the root's visible rows or a
// submenu's children.
std::vector<std::size_t> panel_candidates(const ContextMenu& menu, std::span<const std::size_t> parent) {
  // Separators are left out but disabled items are kept, so the arrow keys can rest on them,
  // though menu_item_action yields nothing there.
  std::vector<std::size_t> out;
  if (parent.empty()) {
    for (std::size_t i : menu.visible) {
      if (i < menu.items.size() && !menu.items[i].is_separator()) out.push_back(i);
    }
    return out;
  }
  const MenuItem* owner = menu_item_at_path(menu.items, parent);
  if (owner == nullptr) return out;
  const std::span<const MenuItem> children = submenu_of(*owner);
  for (std::size_t i = 0; i < children.size(); ++i) {
    if (!children[i].is_separator()) out.push_back(i);
  }
  return out;
}

// Opens the chain of `path` (every index a parent), dropping the scroll
// entries of panels that are no longer open the same way.
void set_open_path(ContextMenu& menu, std::vector<std::size_t> path) {
  // Scroll entry 0 is the root and entry n + 1 belongs to the submenu of `open_path[n]`. Going
  // from 2, 5 to 2, 7 has one index in common, so two entries stay and the second submenu starts
  // unscrolled.
  const std::size_t common = static_cast<std::size_t>(
      std::mismatch(path.begin(), path.end(), menu.open_path.begin(), menu.open_path.end()).first - path.begin());
  if (menu.scroll.size() > common + 1) menu.scroll.resize(common + 1);
  menu.open_path = std::move(path);
}

// The children of a submenu about to open are built now when they are made
// only on demand.
void fill_opening_submenu(ContextMenu& menu, std::span<const std::size_t> path) {
  if (menu.fill_submenu && !path.empty()) menu.fill_submenu(menu, path);
}

bool point_in_triangle(float px, float py, float ax, float ay, float bx, float by, float cx, float cy) {
  // The sign tells on which side of a line a point lies; mixed signs mean outside, and a zero
  // counts as inside. For corners (0, 0), (10, -5), (10, 5) the point (5, 0) gives 25, 50, 25 and
  // is inside, while (5, 4) gives 65, 50, -15 and isn't.
  const auto side = [](float x1, float y1, float x2, float y2, float x3, float y3) {
    return (x1 - x3) * (y2 - y3) - (x2 - x3) * (y1 - y3);
  };
  const float d1 = side(px, py, ax, ay, bx, by);
  const float d2 = side(px, py, bx, by, cx, cy);
  const float d3 = side(px, py, cx, cy, ax, ay);
  const bool negative = d1 < 0 || d2 < 0 || d3 < 0;
  const bool positive = d1 > 0 || d2 > 0 || d3 > 0;
  return !(negative && positive);
}

// Whether the pointer, moving from the last position, heads for the deepest
// open submenu: inside the triangle from the last position to that panel's
// near edge.
bool heading_for_submenu(const ContextMenu& menu, const MenuViewport& view, float x, float y) {
  const std::vector<MenuPanel> panels = layout_menu_panels(menu, view.width, view.height);
  if (panels.size() < 2) return false;
  const MenuPanel& sub = panels.back();
  const MenuPanel& parent = panels[panels.size() - 2];
  // The layout may flip a submenu to the left, so the centres decide which of its sides faces the
  // parent.
  const bool parent_left = parent.x + parent.width / 2 <= sub.x + sub.width / 2;
  const float edge = parent_left ? sub.x : sub.x + sub.width;
  return point_in_triangle(x, y, menu.last_pointer_x, menu.last_pointer_y, edge, sub.y, edge, sub.y + sub.height);
}

bool selectable_root(const ContextMenu& menu, std::size_t index) {
  return index < menu.items.size() && !menu.items[index].is_separator();
}

// The one character a key typed without Control, Alt or Super.
std::optional<char32_t> typed_character(const platform::KeyInput& key, std::uint32_t modifiers) {
  const std::optional<std::string_view> text = typed_text(key, modifiers);
  if (!text) return std::nullopt;
  std::size_t pos = 0;
  const char32_t c = base::next_code_point(*text, pos);
  if (pos != text->size()) return std::nullopt;
  return c;
}

bool starts_with(std::span<const std::size_t> whole, std::span<const std::size_t> prefix) {
  return prefix.size() <= whole.size() && std::equal(prefix.begin(), prefix.end(), whole.begin());
}

}  // namespace

// menu_key also uses this as its condition for reading characters as accelerators, so a change
// here alters key handling too.
bool menu_shows_search_hint(const ContextMenu& menu) {
  return menu.open && store::menu_accel() && menu.search.text.empty() && !menu.search_mode;
}

float menu_wait_threshold(const ContextMenu& menu) {
  // A wait value of 0.4 gives 0.6, while 0.1 is raised to 0.25 and 0.8 is lowered to 1.
  if (menu.wait_state == 1) return std::clamp(1.5F * menu.wait_value, 0.25F, 1.0F);
  return 0.25F;
}

void apply_menu_search(ContextMenu& menu) {
  if (menu.search.text.empty()) {
    menu.visible = menu.order;
    return;
  }
  std::vector<std::size_t> candidates;
  std::vector<std::string> texts;
  for (std::size_t i = 0; i < menu.items.size(); ++i) {
    if (menu.items[i].is_separator()) continue;
    // Scores refer to positions in `texts`, and `candidates` maps them back: for an item, a
    // separator and an item it holds 0, 2, so position 1 means item 2.
    candidates.push_back(i);
    texts.push_back(menu.items[i].text);
  }
  auto scores = fs::fuzzy_scores(texts, menu.search.text);
  // The stable sort leaves equal scores in the order the matcher returned them.
  std::stable_sort(scores.begin(), scores.end(), [](const auto& a, const auto& b) { return a.second > b.second; });
  menu.visible.clear();
  for (const auto& [position, score] : scores) menu.visible.push_back(candidates[position]);
}

void reset_menu_navigation(ContextMenu& menu) {
  // The press and the row motion refer to the old rows, so they are dropped first. `visible` must
  // be rebuilt before its front can become the highlight, which lets Enter run the best match.
  cancel_menu_row_press(menu);
  menu.row_motion.reset();
  apply_menu_search(menu);
  menu.open_path.clear();
  menu.scroll.clear();
  menu.highlight.reset();
  if (!menu.search.text.empty() && !menu.visible.empty()) menu.highlight = std::vector<std::size_t>{menu.visible.front()};
}

// The tests run in order of precedence: an item with both children and a command id opens its
// submenu, and a tag wins over both. An open-with entry that is still pending falls through to the
// later tests. Opening a submenu is done here, while the other results are left for the caller to
// carry out.
MenuAction menu_item_action(ContextMenu& menu, std::span<const std::size_t> path) {
  const MenuItem* item = menu_item_at_path(menu.items, path);
  if (item == nullptr || !item->enabled) return menu_action::Nothing{};
  if (item->open_with && !std::holds_alternative<open_with::Pending>(*item->open_with)) {
    return menu_action::OpenWith{*item->open_with};
  }
  if (item->tag) return menu_action::ToggleTag{item->tag->id};
  if (item->view_option) return menu_action::ViewSetting{item->view_option->kind, item->view_option->value};
  if (item->column != kNoMenuColumn) return menu_action::Column{item->column};
  if (item->terminal) return menu_action::Terminal{*item->terminal};
  if (item_opens_submenu(*item)) {
    fill_opening_submenu(menu, path);
    set_open_path(menu, std::vector<std::size_t>(path.begin(), path.end()));
    menu.highlight = std::vector<std::size_t>(path.begin(), path.end());
    return menu_action::SubmenuOpened{};
  }
  if (auto command = menu_item_user_command_id(*item)) return menu_action::UserCommand{std::move(*command)};
  if (item->id) return menu_action::Command{*item->id};
  if (item->system_action) return menu_action::SystemItem{*item->system_action};
  return menu_action::Nothing{};
}

bool move_menu_highlight(ContextMenu& menu, bool forward, const MenuViewport& view) {
  std::vector<std::size_t> parent;
  if (menu.highlight && menu.highlight->size() > 1) parent.assign(menu.highlight->begin(), menu.highlight->end() - 1);
  const std::vector<std::size_t> candidates = panel_candidates(menu, parent);
  if (candidates.empty()) return false;
  // Used when no row of this panel is highlighted yet: Down then starts at the first row and Up at
  // the last.
  std::size_t next = forward ? candidates.front() : candidates.back();
  if (menu.highlight && !menu.highlight->empty()) {
    const auto at = std::find(candidates.begin(), candidates.end(), menu.highlight->back());
    if (at != candidates.end()) {
      const auto k = static_cast<std::size_t>(at - candidates.begin());
      // Adding the size before subtracting keeps the unsigned index from going below zero: Up from
      // 0 of 4 gives (0 + 4 - 1) % 4 = 3.
      next = candidates[forward ? (k + 1) % candidates.size() : (k + candidates.size() - 1) % candidates.size()];
    }
  }
  std::vector<std::size_t> path = parent;
  path.push_back(next);
  if (menu.highlight == path) return false;
  // Trims the open path to the panel holding the highlight, so a submenu opened from the previous
  // row closes.
  set_open_path(menu, parent);
  menu.highlight = std::move(path);
  ensure_menu_highlight_visible(menu, view.height);
  return true;
}

bool open_highlighted_submenu(ContextMenu& menu, const MenuViewport& view) {
  if (!menu.highlight) return false;
  const MenuItem* item = menu_item_at_path(menu.items, *menu.highlight);
  if (item == nullptr || !item->enabled || !item_opens_submenu(*item)) return false;
  fill_opening_submenu(menu, *menu.highlight);
  set_open_path(menu, *menu.highlight);
  // Read after the fill, so children built on demand are found; a submenu without any leaves the
  // highlight on its parent.
  const std::vector<std::size_t> children = panel_candidates(menu, menu.open_path);
  std::vector<std::size_t> path = menu.open_path;
  if (!children.empty()) path.push_back(children.front());
  menu.highlight = std::move(path);
  ensure_menu_highlight_visible(menu, view.height);
  return true;
}

bool menu_pointer_moved(ContextMenu& menu, const MenuViewport& view, float x, float y) {
  if (!menu.open) return false;
  bool press_changed = false;
  if (menu_row_press_moved(menu, view, x, y, press_changed)) return press_changed;
  // Read before the flag is set below, so the first move into the menu isn't taken for one already
  // heading to a submenu.
  const bool was_in_menu = menu.pointer_in_menu;
  const float moved = std::hypot(x - menu.last_pointer_x, y - menu.last_pointer_y);
  const MenuHit hit = hit_test_menu(menu, view.width, view.height, x, y);
  bool changed = false;
  if (hit.kind != MenuHit::Kind::Item) {
    if (hit.kind == MenuHit::Kind::Panel) menu.pointer_in_menu = true;
    // The highlight goes but `open_path` stays, so crossing a separator, the padding or the
    // outside doesn't close submenus.
    changed = menu.highlight.has_value();
    menu.highlight.reset();
  } else {
    menu.pointer_in_menu = true;
    const MenuItem* item = menu_item_at_path(menu.items, hit.path);
    std::vector<std::size_t> chain = hit.path;
    // `chain` is the open path this hover asks for: a leaf at 2, 1 asks for 2, while an enabled
    // parent there asks for 2, 1 and so opens.
    if (item == nullptr || !item->enabled || !item_opens_submenu(*item)) chain.pop_back();
    // True when the hover would close an open submenu while the pointer is almost still or aimed
    // at it; the hovered row is then ignored and highlight and open path stay.
    const bool keep = !starts_with(chain, menu.open_path) && !menu.open_path.empty() && was_in_menu &&
                      (moved < 0.5F || heading_for_submenu(menu, view, x, y));
    if (!keep) {
      changed = menu.highlight != hit.path || menu.open_path != chain;
      if (menu.open_path != chain) fill_opening_submenu(menu, chain);
      set_open_path(menu, std::move(chain));
      menu.highlight = hit.path;
    }
  }
  // Updated even when the submenu was kept, so the next triangle starts from the present point and
  // a change of direction is noticed.
  menu.last_pointer_x = x;
  menu.last_pointer_y = y;
  return changed;
}

bool menu_search_row_hit(const ContextMenu& menu, const MenuViewport& view, float x, float y) {
  if (!menu.open || menu.no_search_row) return false;
  const std::vector<MenuPanel> panels = layout_menu_panels(menu, view.width, view.height);
  if (panels.empty() || panels.front().search_height <= 0) return false;
  const auto inside = [&](const MenuPanel& p, float height) {
    return x >= p.x && x < p.x + p.width && y >= p.y && y < p.y + height;
  };
  // Submenus are checked first, because one may lie over the root's search row and then takes the
  // point.
  for (std::size_t i = 1; i < panels.size(); ++i) {
    if (inside(panels[i], panels[i].height)) return false;
  }
  return inside(panels.front(), panels.front().search_height);
}

MenuAction menu_pointer_pressed(ContextMenu& menu, const MenuViewport& view, float x, float y) {
  const MenuHit hit = hit_test_menu(menu, view.width, view.height, x, y);
  switch (hit.kind) {
    case MenuHit::Kind::Outside: return menu_action::Close{};
    case MenuHit::Kind::Panel: return menu_action::Nothing{};
    case MenuHit::Kind::Item: break;
  }
  // Submenu items, and root rows that can't be dragged now, act on the press itself; other root
  // rows wait for the release, so the press can still become a drag.
  if (hit.path.size() != 1 || !menu_row_press_allowed(menu)) return menu_item_action(menu, hit.path);
  begin_menu_row_press(menu, hit.path.front(), x, y);
  menu.highlight = hit.path;
  const MenuItem* item = menu_item_at_path(menu.items, hit.path);
  // A parent row opens on the press, yet `pressed_item` stays set, so the same press can still
  // turn into a drag, which closes the submenu again.
  if (item != nullptr && item->enabled && item_opens_submenu(*item)) return menu_item_action(menu, hit.path);
  return menu_action::Nothing{};
}

std::optional<MenuAction> menu_pointer_released(ContextMenu& menu, const MenuViewport& view, float x, float y) {
  if (menu.pressed_item && menu.drag.dragging) {
    finish_menu_row_drag(menu);
    return menu_action::Nothing{};
  }
  // The press is cleared before the tests below, so none of their returns leaves it behind.
  // Without a held press the result is nullopt, distinct from the Nothing of a release that was
  // used up.
  const std::optional<std::size_t> pressed = std::exchange(menu.pressed_item, std::nullopt);
  menu.drag = {};
  if (!pressed) return std::nullopt;
  const MenuHit hit = hit_test_menu(menu, view.width, view.height, x, y);
  // A click must end on the row it began on; even a move within the slop can cross into the next
  // row.
  if (hit.kind != MenuHit::Kind::Item || hit.path != std::vector<std::size_t>{*pressed}) return menu_action::Nothing{};
  const MenuItem* item = menu_item_at_path(menu.items, hit.path);
  if (item == nullptr || item_opens_submenu(*item)) return menu_action::Nothing{};
  return menu_item_action(menu, hit.path);
}

namespace {

// Enter on the highlight, or its accelerator: a parent opens its submenu
// with the first child highlighted, any other item yields its action.
void activate_highlight(ContextMenu& menu, const MenuViewport& view, MenuKeyOutcome& out) {
  const std::vector<std::size_t> path = *menu.highlight;
  const MenuItem* item = menu_item_at_path(menu.items, path);
  if (item != nullptr && item->enabled && item_opens_submenu(*item)) {
    // Used in place of menu_item_action, which would leave the highlight on the parent row.
    out.changed |= open_highlighted_submenu(menu, view);
    out.action = menu_action::SubmenuOpened{};
  } else {
    out.action = menu_item_action(menu, path);
  }
}

}  // namespace

MenuKeyOutcome menu_key(ContextMenu& menu, const platform::KeyInput& key, std::uint32_t modifiers,
                        const MenuViewport& view) {
  MenuKeyOutcome out;
  if (!menu.open || key.released) return out;
  // A composition in the search field takes every key until it ends.
  if (!menu.search.preedit.empty()) return out;
  const bool searching = !menu.search.text.empty();
  if (is_key(key, KeyCode::Enter)) {
    if (menu.highlight) activate_highlight(menu, view, out);
    return out;
  }
  if (is_key(key, KeyCode::ArrowDown) || is_key(key, KeyCode::ArrowUp)) {
    out.changed = move_menu_highlight(menu, is_key(key, KeyCode::ArrowDown), view);
    return out;
  }
  if (is_key(key, KeyCode::ArrowRight)) {
    // With search text present, Left and Right go to the field, so a result's submenu is opened
    // with Enter instead.
    if (searching) {
      out.to_search_field = true;
    } else {
      out.changed = open_highlighted_submenu(menu, view);
    }
    return out;
  }
  if (is_key(key, KeyCode::ArrowLeft)) {
    if (searching) {
      out.to_search_field = true;
    } else if (menu.highlight && menu.highlight->size() > 1) {
      std::vector<std::size_t> parent(menu.highlight->begin(), menu.highlight->end() - 1);
      // From 2, 1 the highlight goes back to 2 and the open path becomes empty; from 2, 1, 3 they
      // become 2, 1 and 2.
      set_open_path(menu, std::vector<std::size_t>(parent.begin(), parent.end() - 1));
      menu.highlight = std::move(parent);
      ensure_menu_highlight_visible(menu, view.height);
      out.changed = true;
    } else if (!menu.open_path.empty()) {
      set_open_path(menu, {});
      out.changed = true;
    }
    return out;
  }
  if (is_key(key, KeyCode::Escape)) {
    const bool was_dragging = menu.drag.dragging;
    // Escape undoes one layer at a time: a drag, then the search text together with search mode,
    // then search mode alone, and it closes the menu when none of these is left. A press that
    // isn't yet a drag is dropped without using up the key.
    cancel_menu_row_press(menu);
    out.changed = true;
    if (was_dragging) return out;
    const bool was_search_mode = menu.search_mode;
    menu.search_mode = false;
    if (searching) {
      text::clear_text_field(menu.search);
      reset_menu_navigation(menu);
    } else if (!was_search_mode) {
      out.action = menu_action::Close{};
    }
    out.changed = true;
    return out;
  }
  if (menu_shows_search_hint(menu)) {
    if (const auto c = typed_character(key, modifiers)) {
      const std::optional<char32_t> typed = key_matches_accelerator(*c, store::menu_accel_case_sensitive());
      const std::optional<char32_t> search_key = menu_search_key(menu);
      // The search key is tried before the item accelerators, so where there is a search row it
      // wins over an item with the same character.
      if (typed && typed == search_key && !menu.search_mode && !menu.no_search_row) {
        menu.search_mode = true;
        out.changed = true;
        return out;
      }
      if (typed && !menu.pressed_item) {
        // Rows are tried in displayed order, so the first of two sharing an accelerator wins. A
        // disabled match is highlighted and ends the key without an effect.
        for (std::size_t index : menu.visible) {
          if (!selectable_root(menu, index) || menu.items[index].accel != *typed) continue;
          menu.highlight = std::vector<std::size_t>{index};
          out.changed = true;
          activate_highlight(menu, view, out);
          return out;
        }
      }
    }
  }
  // Everything else is the search field's own editing: deletions, caret
  // keys, the Control chords and typed characters.
  out.to_search_field = !menu.no_search_row;
  return out;
}

}  // namespace quorin::ui
