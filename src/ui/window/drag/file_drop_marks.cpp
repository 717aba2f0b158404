/*
 * Finds the sidebar row, sidebar tab or quick bar spot where a started file drag would tag or pin
 * its files, and the rectangle that marks a sidebar target. On a pointer move,
 * update_file_drop_marks makes one sidebar hit test, hands that hit to the tag and pin finders,
 * checks the quick bar separately and stores the three results in ui.pointer.companions.
 * sidebar_drop_mark_rect reads the sidebar results back from there. The marks hold indexes, not
 * identities, so they only fit the rows and items that were there at the last update.
 */
#include "ui/window/drag/file_drop_marks.h"

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <variant>

#include "store/bookmarks/shared_bookmarks.h"
#include "store/quickbar/quick_bar.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/kit/geometry/pane_area.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"
#include "ui/window/state/ui_state.h"
#include "ui/chrome/quickbar/quick_bar_hit.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

using H = SidebarHit;

// Null when the hit's section index is past the sections, so each caller checks before use.
const SidebarSection* hit_section(const Sidebar& s, const SidebarHit& hit) {
  return hit.first < s.sections.size() ? &s.sections[hit.first] : nullptr;
}

bool is_row_kind(std::uint8_t kind) {
  return kind == H::Row || kind == H::RowExpander || kind == H::TagDot || kind == H::RowMenu;
}

SidebarHit sidebar_hit_at(const UiState& ui, float window_width, float window_height, float x, float y) {
  const SidebarHitInput in{.metrics = current_sidebar_metrics(),
                           .window_width = window_width,
                           .window_height = window_height,
                           .user_network_place = {}};
  return hit_test_sidebar(*ui.sidebar, in, x, y);
}

// The bar's right and bottom edges lie outside it: with x 0 and width 100, a pointer at 0 is on
// the bar and one at 100 is not.
PinDropMark quick_bar_pin_drop_at(const UiState& ui, float window_width, bool any_exists) {
  if (ui.quick_bar.style.rows == 0 || !any_exists) return {};
  const auto x = static_cast<float>(ui.pointer_x);
  const auto y = static_cast<float>(ui.pointer_y);
  const QuickBarLayout layout = window_quick_bar_layout(ui, window_width);
  const Rect& bar = layout.bar;
  if (!(x >= bar.x && x < bar.x + bar.width && y >= bar.y && y < bar.y + bar.height)) return {};
  const std::optional<std::size_t> item = quick_bar_item_at(ui.quick_bar, layout.items, x, y);
  if (item && *item < ui.quick_bar.items.size() &&
      std::holds_alternative<store::QuickBarFolder>(ui.quick_bar.items[*item])) {
    return PinDropMark{.kind = 1, .index = *item};
  }
  // Kind 0 means the bar itself. Its index is 0 both over the first item and over empty bar, so it
  // can't tell the two apart.
  return PinDropMark{.kind = 0, .index = item.value_or(0)};
}

}  // namespace

std::optional<std::size_t> sidebar_tag_drop_at(const Sidebar& s, const SidebarHit& hit) {
  const SidebarSection* sec = hit_section(s, hit);
  if (sec == nullptr || sec->kind != SidebarSectionKind::Tags || !is_row_kind(hit.kind)) return std::nullopt;
  if (hit.second >= sec->rows.size()) return std::nullopt;
  return hit.second;
}

// The two layers of optional mean different things: an empty outer one is no place to pin, a
// filled outer one around an empty inner one is the top level.
std::optional<std::optional<std::uint32_t>> bookmark_folder_of_row(const Sidebar& s, std::size_t row) {
  const auto section = bookmarks_section_index(s.sections);
  if (!section || row >= s.sections[*section].rows.size()) return std::nullopt;
  const SidebarRow& r = s.sections[*section].rows[row];
  if (r.row_kind == SidebarRowKind::BookmarkFolder) {
    const store::LockedBookmarkStore store = store::lock_bookmark_store();
    // A row may still carry the id of a folder the store no longer has. Such a row gives no
    // target, rather than falling back to the top level.
    if (store::find_bookmark_folder(store->folders, r.folder_id) == nullptr) return std::nullopt;
    return std::optional<std::uint32_t>{r.folder_id};
  }
  if (r.tree_kind == TreePayloadKind::Child || r.path.empty()) return std::nullopt;
  const store::LockedBookmarkStore store = store::lock_bookmark_store();
  const auto found = std::ranges::find(store->bookmarks, r.path, &store::Bookmark::path);
  if (found == store->bookmarks.end()) return std::nullopt;
  // The bookmark's folder becomes the inner value, so a top-level bookmark still returns a filled
  // outer optional. It is copied out before the lock is released.
  return found->folder;
}

PinDropMark sidebar_pin_drop_at(const Sidebar& s, const SidebarHit& hit, bool any_exists) {
  const SidebarSection* sec = hit_section(s, hit);
  if (!any_exists || sec == nullptr || sec->kind != SidebarSectionKind::Bookmarks) return {};
  // Only the outer optional is tested here, so a row whose bookmark lies at the top level counts
  // as a target too.
  if ((hit.kind == H::Row || hit.kind == H::RowExpander || hit.kind == H::RowMenu) &&
      bookmark_folder_of_row(s, hit.second)) {
    return PinDropMark{.kind = 0, .index = hit.second};
  }
  if (hit.kind == H::SectionTab || hit.kind == H::SectionAction) return PinDropMark{.kind = 1, .index = 0};
  return {};
}

bool any_path_exists(std::span<const std::string> paths) {
  return std::ranges::any_of(paths, [](const std::string& path) {
    std::error_code ec;
    // Both tests are needed: a status call that fails for a reason other than a missing file gives
    // a type that is not not_found, and only ec rules it out. The call stands on the left of && so
    // that ec is set before it is read.
    return std::filesystem::symlink_status(path, ec).type() != std::filesystem::file_type::not_found && !ec;
  });
}

bool update_file_drop_marks(UiState& ui, const PaneArea& area) {
  DragCompanions& c = ui.pointer.companions;
  const auto width = static_cast<float>(area.window_width);
  const auto height = static_cast<float>(area.window_height);
  const SidebarHit hit =
      sidebar_hit_at(ui, width, height, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y));
  // This asks the disk on every update, but stops at the first path that exists.
  const bool any_exists = any_path_exists(c.dragged_paths);
  bool changed = false;
  // Writes only a differing value, so moves within one row report no change. All three marks are
  // stored on every update, which also clears a mark once the pointer has left its target.
  const auto store = [&changed](auto& field, auto value) {
    if (field == value) return;
    field = value;
    changed = true;
  };
  store(c.sidebar_tag_drop, sidebar_tag_drop_at(*ui.sidebar, hit));
  store(c.sidebar_pin_drop, sidebar_pin_drop_at(*ui.sidebar, hit, any_exists));
  store(c.quick_bar_pin_drop, quick_bar_pin_drop_at(ui, width, any_exists));
  return changed;
}

std::optional<Rect> sidebar_drop_mark_rect(const UiState& ui, float window_width, float window_height) {
  const DragCompanions& c = ui.pointer.companions;
  const Sidebar& s = *ui.sidebar;
  const SidebarFrame f = sidebar_frame(s, current_sidebar_metrics(), window_width, window_height);
  // A tag mark and a pin mark from the same update can't both be set, since one hit lies in one
  // section and they need different ones.
  if (c.sidebar_tag_drop) {
    if (const auto tags = tags_section_index(s)) return row_rect(f, *tags, *c.sidebar_tag_drop);
    return std::nullopt;
  }
  const auto bookmarks = bookmarks_section_index(s.sections);
  if (!bookmarks) return std::nullopt;
  if (c.sidebar_pin_drop.kind == 0) return row_rect(f, *bookmarks, c.sidebar_pin_drop.index);
  if (c.sidebar_pin_drop.kind != 1) return std::nullopt;
  return bookmarks_tab_rect(f);
}

std::optional<Rect> bookmarks_tab_rect(const SidebarFrame& f) {
  const Sidebar& s = *f.sidebar;
  const auto bookmarks = bookmarks_section_index(s.sections);
  if (!bookmarks) return std::nullopt;
  const std::size_t p = panel_of_section(s, *bookmarks);
  const Rect area = panel_tab_area(f, p);
  for (const PanelTab& tab : scrolled_panel_tabs(f, p)) {
    // A tab supplies only x and width; its top and height come from the header's tab area.
    if (tab.section == *bookmarks) return Rect{tab.x, area.y, tab.width, area.height};
  }
  return area;
}

}  // namespace quorin::ui
