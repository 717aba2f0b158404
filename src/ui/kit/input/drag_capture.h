#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "store/settings/column_kind.h"
#include "ui/kit/input/chooser_drag.h"

namespace quorin::ui {

// Between a press and its release the pointer may be captured by the one
// thing it pressed. Coordinates are logical window pixels unless a field
// says pane-relative. Kinds with a `started` flag act only once the pointer
// has moved far enough; until then the release treats the gesture as a click.
namespace capture {
struct DividerDrag {
  std::uint32_t split_id = 0;
  float x = 0, y = 0, width = 0, height = 0;  // the split's area
  bool vertical = false;                      // children stacked: the divider moves along y
};
struct TabMove {
  std::uint64_t tab_index = 0;
  float press_x = 0, press_y = 0;
  std::uint32_t pane_id = 0;
  bool started = false;
};
struct ColumnMove {
  float press_x = 0, press_y = 0;  // pane-relative
  std::uint32_t pane_id = 0;
  store::ColumnKind kind = store::ColumnKind::Date;
  bool started = false;
};
struct ColumnResize {
  std::uint32_t pane_id = 0;
  float width_at_press = 0;
  float press_x = 0;  // pane-relative
  std::array<float, store::kColumnKindCount> widths_at_press{};
  std::uint8_t column = 255;  // a kind, or 255 for the name column
};
struct ViewScrollbar {
  std::uint64_t variant = 0;  // 0 list or grid, 1 one column of the columns view, 2 that view's horizontal bar
  std::uint64_t column = 0;
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct TextScrollbar {
  std::uint32_t pane_id = 0;
  float grab = 0;
  std::uint8_t axis = 0;  // 0 vertical, 1 horizontal
};
struct TerminalScrollbar {
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct TerminalSelection {
  std::uint32_t pane_id = 0;
};
struct TextSelection {
  std::uint64_t start_line = 0, start_byte = 0, end_line = 0, end_byte = 0;
  std::uint32_t pane_id = 0;
  std::uint8_t granularity = 0;  // 0 character, 1 word, 2 line
};
struct SheetSelection {
  std::uint32_t pane_id = 0;
};
struct CellTextSelection {
  std::uint64_t char_index = 0;
  std::uint32_t pane_id = 0;
};
struct SidebarWidth {
  float grab = 0;
};
struct ActivityWidth {
  float grab = 0;
};
struct PickerListWidth {
  float grab = 0;
};
struct PreviewPan {
  float press_x = 0, press_y = 0, pan_x = 0, pan_y = 0;
  std::uint32_t pane_id = 0;
  float page_scroll = 0;
};
struct GalleryStrip {
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct GalleryPanelSize {
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct GalleryStripSize {
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct GalleryScrollbar {
  std::uint32_t pane_id = 0;
  float grab = 0;
  std::uint8_t axis = 1;  // 1 vertical, 0 horizontal
};
struct ColumnsPreviewWidth {
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct ColumnsColumnWidth {
  std::uint64_t column = 0;
  std::uint32_t pane_id = 0;
  float press_x = 0, width_at_press = 0;
};
struct PreviewSplitSize {
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct InfoPanelHeight {
  std::uint32_t pane_id = 0;
  float grab = 0;
};
struct RubberBand {
  float press_x = 0, press_y = 0;  // pane-relative
  std::uint32_t pane_id = 0;
  bool started = false;
  bool additive = false;  // Control was held at the press
  bool on_row = false;    // pressed on a row's blank part rather than on empty space
};
struct FileDrag {
  std::uint64_t source = 0;  // 0 a row of the list views, 1 an item of the columns view
  std::uint64_t column = 0;
  std::uint64_t tab_index = 0;
  float press_x = 0, press_y = 0;
  std::uint32_t pane_id = 0;
  bool started = false;
  bool command = false;  // Control held at the press
};
struct QuickBarItemDrag {
  std::uint64_t item = 0;
  float press_x = 0, press_y = 0, grab_x = 0, grab_y = 0;
  bool started = false;
};
// A gallery side chooser's button: released where it was pressed it is a
// click on the button; moved far enough it drags the region to a side.
struct GallerySideChooser {
  std::uint32_t pane_id = 0;
  ChooserDragKind chooser = ChooserDragKind::Strip;
  float press_x = 0, press_y = 0;  // pane-relative
  bool started = false;
};
}  // namespace capture

// The kinds in their numbered order (0..26); the empty state is kind -1.
using DragCapture =
    std::variant<std::monostate, capture::DividerDrag, capture::TabMove, capture::ColumnMove, capture::ColumnResize,
                 capture::ViewScrollbar, capture::TextScrollbar, capture::TerminalScrollbar,
                 capture::TerminalSelection, capture::TextSelection, capture::SheetSelection,
                 capture::CellTextSelection, capture::SidebarWidth, capture::ActivityWidth, capture::PickerListWidth,
                 capture::PreviewPan, capture::GalleryStrip, capture::GalleryPanelSize, capture::GalleryStripSize,
                 capture::GalleryScrollbar, capture::ColumnsPreviewWidth, capture::ColumnsColumnWidth,
                 capture::PreviewSplitSize, capture::InfoPanelHeight, capture::RubberBand, capture::FileDrag,
                 capture::QuickBarItemDrag, capture::GallerySideChooser>;

// -1 without a capture, else the kind's number.
inline std::int32_t capture_kind(const DragCapture& c) { return static_cast<std::int32_t>(c.index()) - 1; }
inline bool capture_active(const DragCapture& c) { return c.index() != 0; }

// Where a started file drag would pin its files: kind 0 a place (a
// Bookmarks row, or the quick bar itself), 1 a header (the Bookmarks tab,
// or a folder item of the quick bar), 2 nowhere. `index` is the row or item.
struct PinDropMark {
  std::uint8_t kind = 2;
  std::size_t index = 0;
  bool operator==(const PinDropMark&) const = default;
};

// Where a started drag would land in the sidebar, kept while it moves so
// the frame can show it. A favourite dragged off the quick bar: the
// Bookmarks tab (the top level) or a Bookmarks row with its zone (0 into,
// 1 before, 2 after). A tab showing a sidebar section: the section's kind
// and the docking slot (kind 0 among panel `panel`'s tabs at `position`,
// 1 a new panel above, 2 below, 3 merged into it).
struct BookmarkSlotMark {
  bool top_level = false;
  std::uint8_t zone = 0;
  std::size_t row = 0;
  bool operator==(const BookmarkSlotMark&) const = default;
};
struct SectionDockMark {
  std::uint8_t section_kind = 0;
  std::uint8_t slot_kind = 0;
  std::size_t panel = 0;
  std::size_t position = 0;
  bool operator==(const SectionDockMark&) const = default;
};

// What a capture owns beside its payload while it is active.
struct DragCompanions {
  std::vector<std::string> band_base_selection;  // the selection a rubber band set aside
  std::vector<std::string> dragged_paths;        // what a file drag carries
  // The sidebar and quick-bar targets of a started file drag.
  std::optional<std::size_t> sidebar_tag_drop;  // a Tags row
  PinDropMark sidebar_pin_drop;
  PinDropMark quick_bar_pin_drop;
  // The sidebar slots of a dragged favourite and of a dragged section tab.
  std::optional<BookmarkSlotMark> bookmark_drop_slot{};
  std::optional<SectionDockMark> section_drop_slot{};
};

// A pressed point becomes a drag once it is this far (squared, 6 px) away.
inline constexpr float kDragStartDistanceSquared = 36.0F;

}  // namespace quorin::ui
