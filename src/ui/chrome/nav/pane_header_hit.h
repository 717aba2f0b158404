#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "fs/tabs/file_tab.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What lies under a point of a pane's navigation band.
enum class HeaderElement : std::int8_t {
  None = -1,
  Back = 0,
  Forward = 1,
  Up = 2,
  History = 3,
  HistoryRow = 4,
  Bookmark = 5,
  Breadcrumb = 6,
  BreadcrumbChevron = 7,
  SubfolderRow = 8,
  PathEditing = 9,
  PreviewButton = 10,
};
struct HeaderHit {
  HeaderElement element = HeaderElement::None;
  // The history index of code 4, the breadcrumb index of codes 6 and 7,
  // the listed folder of code 8 (its index in the drop-down's rows, past
  // those scrolled away).
  std::uint64_t payload = 0;
  bool operator==(const HeaderHit&) const = default;
};

// The row of a drop-down list under y: rows of `row_height` start 4 px
// below the list's top; none outside the rows.
std::optional<std::size_t> dropdown_row_at(std::size_t rows, float y, float list_top, float row_height);

// The history drop-down below the band (`rows` shown rows), at the history
// button, else at the breadcrumbs; 360 px wide.
Rect history_dropdown_rect(std::size_t rows, float band_top, const std::array<bool, 3>& flags, float width);
// The subfolder drop-down below the band, at its stored x, 260 px wide, at
// most 12 rows of 24 px high.
Rect subfolder_dropdown_rect(const SubfolderDropdown& dropdown, float band_bottom);

// A preview tab's follow button in its header band (pane-local): 12 px in,
// on the band's button row, as wide as its chip label + 33, 22 px high;
// none before the chip is shaped.
std::optional<Rect> preview_tab_button_rect(const Tab& tab, float band_top);

// The navigation band's element under the pane-local point: an open
// drop-down first (history rows, subfolder rows; elsewhere in it nothing),
// then the back,
// forward and up buttons while they can act, the history and bookmark
// buttons, a breadcrumb or its chevron, and path editing (its button, or
// empty breadcrumb space when that slot is enabled). Terminal, preview and
// sidebar-section tabs have no band controls here.
HeaderHit pane_header_hit(const Pane& pane, float x, float y, float width);

}  // namespace quorin::ui
