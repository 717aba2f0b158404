/*
 * Maps a pointer position during a drag to a place in the sidebar's Bookmarks section. The shown
 * rows are reduced to one BookmarkRowRef each, the row under the pointer is found, and
 * bookmark_drop_zone then chooses before, after or into, or refuses. For drags from elsewhere,
 * sidebar_bookmark_slot tries the section's tab first and then the rows. Results are row indices,
 * so they hold only while the shown rows stay the same.
 */
#include "ui/chrome/sidebar/bookmark_drop.h"

#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

// The rows [first, end) of the folder's subtree as shown: the rows after
// its own that stand deeper. Empty when the folder has no row.
std::pair<std::size_t, std::size_t> shown_subtree(std::span<const BookmarkRowRef> refs, std::uint32_t folder) {
  for (std::size_t i = 0; i < refs.size(); ++i) {
    if (!refs[i].folder || refs[i].folder_id != folder) continue;
    // For a folder at row 0 and the depths 0, 1, 2, 1, 0 the range is [0, 4).
    std::size_t end = i + 1;
    while (end < refs.size() && refs[end].depth > refs[i].depth) ++end;
    return {i, end};
  }
  // An empty range contains no row, so a dragged folder that is not shown is never taken for its
  // own target.
  return {0, 0};
}

BookmarkDropZone half_zone(float fraction) { return fraction < 0.5F ? BookmarkDropZone::Before : BookmarkDropZone::After; }

}  // namespace

// Child rows get an entry too, without a path, so that an index here is also the index in the
// section's rows. Without a Bookmarks section the list is empty.
std::vector<BookmarkRowRef> bookmark_row_refs(std::span<const SidebarSection> sections) {
  std::vector<BookmarkRowRef> refs;
  const auto section = bookmarks_section_index(sections);
  if (!section) return refs;
  for (const SidebarRow& row : sections[*section].rows) {
    if (row.row_kind == SidebarRowKind::BookmarkFolder) {
      refs.push_back({.folder = true, .folder_id = row.folder_id, .depth = row.depth});
    } else if (row.tree_kind == TreePayloadKind::Child) {
      refs.push_back({.child = true, .depth = row.depth});
    } else {
      refs.push_back({.path = row.path, .depth = row.depth});
    }
  }
  return refs;
}

std::optional<BookmarkDropZone> bookmark_drop_zone(std::span<const BookmarkRowRef> refs,
                                                   const DraggedBookmarkItem& item, std::size_t row, float fraction) {
  if (row >= refs.size() || refs[row].child) return std::nullopt;
  const BookmarkRowRef& target = refs[row];
  if (item.folder) {
    const auto [first, end] = shown_subtree(refs, *item.folder);
    if (row >= first && row < end) return std::nullopt;  // onto itself or inside its own subtree
  }
  if (target.folder) {
    // A folder row is split into quarters: on a row 24 high the top 6 mean before, the bottom 6
    // after and the 12 between into. Both limits belong to the outer zones.
    if (fraction <= 0.25F) return BookmarkDropZone::Before;
    if (fraction >= 0.75F) return BookmarkDropZone::After;
    return BookmarkDropZone::Into;
  }
  // Without the test of item.path, two unset paths would compare equal.
  if (!item.folder && item.path && target.path == item.path) return std::nullopt;
  return half_zone(fraction);
}

std::optional<BookmarkDropTarget> bookmark_drop_target(const Sidebar& s, const DraggedBookmarkItem& item,
                                                       const SidebarMetrics& m, float window_width,
                                                       float window_height, float x, float y) {
  const auto section = bookmarks_section_index(s.sections);
  if (!section || !section_is_shown(s, SidebarSectionKind::Bookmarks)) return std::nullopt;
  const SidebarFrame f = sidebar_frame(s, m, window_width, window_height);
  const std::size_t p = panel_of_section(s, *section);
  if (!panel_rect(f, p)) return std::nullopt;
  const Rect frame = panel_frame_rect(f, p);
  if (x < frame.x || x >= frame.x + frame.width) return std::nullopt;
  const SectionSpan body = section_span(f, *section, true);
  // A body this low shows no rows to drop on.
  if (body.height <= 0.5F) return std::nullopt;
  // The offset starts 2 below the body's top. The same value finds the row and the fraction within
  // it, so both must use h and not y.
  const float h = y - 2 - body.top;
  const SidebarSection& sec = s.sections[*section];
  if (h < 0 || sec.rows.empty()) return std::nullopt;
  const std::vector<BookmarkRowRef> refs = bookmark_row_refs(s.sections);
  if (const auto row = row_index_at_offset(s, *section, h, m)) {
    // The row index from the sidebar can be used on refs because both have one entry per row.
    const auto zone = bookmark_drop_zone(refs, item, *row, row_drop_fraction(s, *section, *row, h, m));
    if (!zone) return std::nullopt;
    return BookmarkDropTarget{*zone, *row};
  }
  const std::size_t last = sec.rows.size() - 1;
  const float last_height = sidebar_item_row_height(sec, sec.rows[last], m);
  const float bottom = row_offset_in_section(s, *section, last, m) + last_height;
  // If the last row starts at offset 96 and is 24 high, this strip runs from 120 up to, but not
  // including, 132.
  if (h >= bottom && h < bottom + last_height / 2) {
    // The fraction 1 means after for folders and bookmarks alike. The call is still needed for its
    // refusals, such as a folder dropped below the end of its own subtree.
    const auto zone = bookmark_drop_zone(refs, item, last, 1.0F);
    if (!zone) return std::nullopt;
    return BookmarkDropTarget{BookmarkDropZone::After, last};
  }
  return std::nullopt;
}

std::optional<SidebarBookmarkSlot> sidebar_bookmark_slot(const Sidebar& s, const DraggedBookmarkItem& item,
                                                         const SidebarMetrics& m, float window_width,
                                                         float window_height, float x, float y) {
  const auto section = bookmarks_section_index(s.sections);
  if (!section || !sidebar_visible(s, window_width)) return std::nullopt;
  const SidebarFrame f = sidebar_frame(s, m, window_width, window_height);
  const std::size_t p = panel_of_section(s, *section);
  // The header is tested before the rows, so a hit on the tab wins.
  if (const auto top = panel_header_top(f, p); top && y >= *top && y <= *top + 21) {
    for (const PanelTab& tab : scrolled_panel_tabs(f, p)) {
      // The right edge is excluded, so tabs that touch cannot both match.
      if (tab.section == *section && x >= tab.x && x < tab.x + tab.width) return SidebarBookmarkSlot{.top_level = true};
    }
  }
  if (const auto target = bookmark_drop_target(s, item, m, window_width, window_height, x, y)) {
    return SidebarBookmarkSlot{.top_level = false, .row = *target};
  }
  return std::nullopt;
}

// The list has the form that drop_bookmark_on_row takes, and a row index from bookmark_drop_target
// fits it while the rows are unchanged. Names are not filled in.
std::vector<store::BookmarkTreeRow> shown_bookmark_tree_rows(const Sidebar& s) {
  std::vector<store::BookmarkTreeRow> rows;
  const auto section = bookmarks_section_index(s.sections);
  if (!section) return rows;
  for (const SidebarRow& r : s.sections[*section].rows) {
    store::BookmarkTreeRow row;
    row.depth = r.depth;
    if (r.row_kind == SidebarRowKind::BookmarkFolder) {
      row.kind = store::BookmarkRowKind::folder;
      row.id = r.folder_id;
    } else {
      row.kind = store::BookmarkRowKind::bookmark;
      // A child row still gets an entry, to keep the indices equal, but its path is left empty.
      if (r.tree_kind != TreePayloadKind::Child) row.path = r.path;
    }
    rows.push_back(std::move(row));
  }
  return rows;
}

}  // namespace quorin::ui
