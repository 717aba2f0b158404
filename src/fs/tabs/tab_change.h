#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace quorin::fs {

// A change of a tab's folder model that the tab's view has to follow: the
// model notes it where it happens, and the window's side of the tab takes
// the notes up in order (its scroll offsets, row cache, hovered row, the
// columns' scroll offsets and widths, and its labels). The model never
// reads them.
struct TabChange {
  enum class Kind : std::uint8_t {
    Navigated,          // the tab shows another location: its view starts over
    ViewApplied,        // a remembered folder view replaced the view settings
    EntriesReplaced,    // a new listing replaced the entries
    RowsMoved,          // rows changed places (placement, shown kinds)
    Regrouped,          // the grouping changed: no group fold plays any more
    CursorPlaced,       // the cursor jumped to `path`, to be brought into view
    GalleryToCursor,    // the gallery stands on the cursor's row
    ColumnsReset,       // the column stack holds `at` new columns
    ColumnsCut,         // only the first `at` columns remain
    ColumnOpened,       // a column was opened at the right end
    ColumnsUnderParent, // the columns shown before stay, the parent's column before them
    ColumnsToStart,     // the columns view scrolls back to its first column
    ColumnsToEnd,       // the columns view scrolls on to its last column
    ColumnRowOpened,    // row `row` of column `at` was opened, to be scrolled to
    StageReset,         // the preview stage's zoom and pan start over
    ItemZoomRestored,   // the current item's remembered zoom and rotation come back
    ZoomScaled,         // item sizes changed by `ratio`; scroll offsets follow
    TrailMoved,         // the breadcrumb trail moved to another folder
    StatsChanged,       // entry `at` got new folder statistics
    TextsChanged,       // the title, trail, counts or listing status changed
  };
  Kind kind = Kind::Navigated;
  std::size_t at = 0;  // a count, a column or an entry, as the kind says
  std::size_t row = 0;
  float ratio = 1.0F;
  std::string path;
};

}  // namespace quorin::fs
