#pragma once

#include <cstdint>

#include "fs/tabs/file_tab.h"
#include "ui/panes/pane.h"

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
  std::uint64_t payload = 0;  // the breadcrumb index of codes 6 and 7
  bool operator==(const HeaderHit&) const = default;
};

// The navigation band's element under the pane-local point: the back,
// forward and up buttons while they can act, the history and bookmark
// buttons, a breadcrumb or its chevron, and path editing (its button, or
// empty breadcrumb space when that slot is enabled). Terminal, preview and
// sidebar-section tabs have no band controls here.
HeaderHit pane_header_hit(const Pane& pane, float x, float y, float width);

}  // namespace quorin::ui
