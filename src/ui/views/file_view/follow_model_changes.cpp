/*
 * Brings a tab's view state, such as scroll offsets, column widths, zoom and hover, in line with
 * the changes the model noted on the tab. The noted changes are taken out together and handled in
 * order. Those that shape text need a context; without one they are put back, in the same order,
 * for a later call that has it. Full relabelling is gathered into one pass at the end.
 */
#include "ui/views/file_view/follow_model_changes.h"

#include <algorithm>
#include <limits>
#include <utility>
#include <vector>

#include "fs/tabs/column_view.h"
#include "text/editing/text_field.h"
#include "ui/views/file_view/column_layout.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/file_view/row_shaping.h"
#include "ui/views/file_view/tab_labels.h"

namespace quorin::ui {

namespace {

using ChangeKind = fs::TabChange::Kind;

// A new location: nothing of the old one's scroll, stage or columns stays.
void start_view_over(Tab& tab) {
  tab.breadcrumb_scroll = 0.0F;
  tab.list_scroll = 0.0F;
  tab.gallery_index = 0.0F;
  tab.gallery_target = 0.0F;
  tab.zoom = 1.0F;
  tab.preview_pan_x = 0.0F;
  tab.preview_pan_y = 0.0F;
  tab.preview_rotation = 0.0F;
  tab.current_page = 0;
  tab.item_rotations.clear();
  // Offsets and widths are parallel, one of each per column, so both start again with a single
  // column.
  tab.column_scrolls = {0.0F};
  tab.column_widths = {ColumnWidth{}};
  tab.columns_scroll_x = 0.0F;
  text::clear_text_field(tab.filter_field);
}

// A cursor the model placed comes into view the way the tab's view shows
// it: the list or grid scrolls to it on its next layout, the gallery
// stands on it, the first column scrolls up to it.
void bring_cursor_into_view(Tab& tab, const std::string& path) {
  switch (tab.view_mode) {
    case fs::ViewMode::Details:
    case fs::ViewMode::Icons: tab.cursor_scroll_pending = true; break;
    case fs::ViewMode::Gallery: sync_gallery_to_cursor(tab); break;
    case fs::ViewMode::Columns: {
      const std::vector<std::uint32_t> first = fs::column_entries(tab, 0);
      const auto it = std::find_if(first.begin(), first.end(), [&](std::uint32_t e) {
        return e < tab.entries.size() && tab.entries[e].path == path;
      });
      // The row is the place within the column, not the entry index. A path the first column does
      // not list leaves the scroll alone.
      if (it != first.end()) column_scroll_to_row(tab, 0, static_cast<std::size_t>(it - first.begin()));
      break;
    }
  }
}

// The columns' offsets and widths as they stood before the changes were
// taken up.
struct ColumnViews {
  std::vector<float> scrolls;
  std::vector<ColumnWidth> widths;
};

// Both arguments are taken by value, so the saved vectors passed in stay whole for a later change
// of the same batch.
template <typename T>
std::vector<T> prepended(T first, std::vector<T> rest) {
  rest.insert(rest.begin(), std::move(first));
  return rest;
}

// The meaning of change.at depends on the kind: the number of columns to have for a reset or a
// cut, a column index for an opened row.
void follow_columns(Tab& tab, const fs::TabChange& change, const ColumnViews& before) {
  switch (change.kind) {
    case ChangeKind::ColumnsReset:
      tab.column_scrolls.assign(change.at, 0.0F);
      tab.column_widths.assign(change.at, ColumnWidth{kNewColumnWidth});
      break;
    case ChangeKind::ColumnsCut:
      // The size check makes a cut only shorten: with two columns and change.at of 3, a bare
      // resize would add one.
      if (tab.column_scrolls.size() > change.at) tab.column_scrolls.resize(change.at);
      if (tab.column_widths.size() > change.at) tab.column_widths.resize(change.at);
      break;
    case ChangeKind::ColumnOpened:
      tab.column_scrolls.push_back(0.0F);
      tab.column_widths.push_back(ColumnWidth{kNewColumnWidth});
      break;
    case ChangeKind::ColumnsUnderParent:
      // Built from the saved vectors, not the tab's present ones, since a Navigated change earlier
      // in the batch would have reset those to one column. Saved offsets of 40 and 80 become 0, 40
      // and 80.
      tab.column_scrolls = prepended(0.0F, before.scrolls);
      tab.column_widths = prepended(ColumnWidth{}, before.widths);
      break;
    case ChangeKind::ColumnsToStart: tab.columns_scroll_x = 0.0F; break;
    // The largest float stands for the far right, as the width of the columns is not known here.
    case ChangeKind::ColumnsToEnd: tab.columns_scroll_x = std::numeric_limits<float>::max(); break;
    case ChangeKind::ColumnRowOpened: column_scroll_to_row(tab, change.at, change.row); break;
    default: break;
  }
}

void scale_scrolls(Tab& tab, float ratio) {
  // A ratio of 1.5 moves an offset of 200 to 300, which keeps the same rows at the top when row
  // heights grow by that ratio. The other views keep their offsets.
  if (tab.view_mode == fs::ViewMode::Columns) {
    for (float& scroll : tab.column_scrolls) scroll *= ratio;
  } else if (tab.view_mode == fs::ViewMode::Details) {
    tab.list_scroll *= ratio;
  }
}

// Whether taking up a change shapes text.
bool needs_shaping(ChangeKind kind) {
  // Any kind whose handling in follow uses the context must be listed here, since follow
  // dereferences it there without a check.
  return kind == ChangeKind::TextsChanged || kind == ChangeKind::TrailMoved || kind == ChangeKind::StatsChanged;
}

// Takes up the changes; those that shape text only with a context, the
// others stay noted.
void follow(Tab& tab, const TabContext* ctx) {
  if (tab.changes.empty()) return;
  // Emptying the tab's list first lets the loop put changes back on it without touching the vector
  // it walks.
  std::vector<fs::TabChange> changes = std::exchange(tab.changes, {});
  // Copied before the first change is handled, since handling may overwrite both vectors.
  const ColumnViews before{tab.column_scrolls, tab.column_widths};
  bool relabel = false;
  for (fs::TabChange& change : changes) {
    if (ctx == nullptr && needs_shaping(change.kind)) {
      tab.changes.push_back(std::move(change));
      continue;
    }
    switch (change.kind) {
      case ChangeKind::Navigated: start_view_over(tab); break;
      // Sets the shown level straight to the applied one, so no animation runs from the level
      // shown before.
      case ChangeKind::ViewApplied: tab.shown_icon_level = static_cast<float>(tab.icon_level); break;
      case ChangeKind::EntriesReplaced:
        reset_row_cache(tab);
        tab.hovered_row.reset();
        break;
      case ChangeKind::RowsMoved: tab.hovered_row.reset(); break;
      case ChangeKind::Regrouped: tab.group_animation.reset(); break;
      case ChangeKind::CursorPlaced: bring_cursor_into_view(tab, change.path); break;
      case ChangeKind::GalleryToCursor: sync_gallery_to_cursor(tab); break;
      case ChangeKind::StageReset:
        tab.zoom = 1.0F;
        tab.preview_pan_x = 0.0F;
        tab.preview_pan_y = 0.0F;
        break;
      case ChangeKind::ItemZoomRestored: restore_item_zoom(tab); break;
      case ChangeKind::ZoomScaled: scale_scrolls(tab, change.ratio); break;
      case ChangeKind::TrailMoved:
        tab.breadcrumb_scroll = 0.0F;
        relabel = true;
        break;
      // Reshapes at once, for the one change.at given, instead of waiting for the pass at the end.
      case ChangeKind::StatsChanged: reshape_stat_cells(tab, *ctx, change.at); break;
      case ChangeKind::TextsChanged: relabel = true; break;
      default: follow_columns(tab, change, before); break;
    }
  }
  // Runs once however many changes asked for it, and after them all, so labels are made from the
  // final state. The context is set here, because without one the kinds that ask for it were put
  // back.
  if (relabel) sync_tab_labels(tab, *ctx);
}

}  // namespace

void follow_model_changes(Tab& tab, const TabContext& ctx) { follow(tab, &ctx); }

// For callers without a context: text changes stay noted on the tab.
void follow_model_changes(Tab& tab) { follow(tab, nullptr); }

}  // namespace quorin::ui
