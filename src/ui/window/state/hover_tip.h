#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The one-line hint naming the control under the pointer: its kind (255
// none) and the values the kind's text is made from; the anchor is the
// control's rectangle in window pixels.
struct HoverTip {
  static constexpr std::uint8_t kNone = 255;
  std::uint8_t kind = kNone;
  std::uint8_t a = 0, b = 0, c = 0;
  std::uint64_t p = 0, q = 0;
  Rect anchor{};
  bool shown() const { return kind != kNone; }
};

// The kinds chosen here, by what they name.
namespace tip_kind {
inline constexpr std::uint8_t kNavBack = 0, kNavForward = 1, kNavUp = 2, kNavRecent = 3, kNavBookmark = 4;
inline constexpr std::uint8_t kTabNew = 5, kTabClose = 6, kPaneBadge = 7;
inline constexpr std::uint8_t kExpand = 8, kExpandBlocked = 9, kFolders = 10, kFiles = 11, kHiddenItems = 12;
inline constexpr std::uint8_t kPlacement = 13, kSideDetails = 28, kFilter = 30, kFilterMode = 31;
inline constexpr std::uint8_t kSort = 33, kGroup = 34, kLayout = 35;
inline constexpr std::uint8_t kGalleryStrip = 14, kGalleryInfo = 15, kPageJump = 21, kMenu = 25, kActivity = 26;
inline constexpr std::uint8_t kBreadcrumbChevron = 27, kDockSide = 29, kColumn = 32, kNameColumn = 36;
inline constexpr std::uint8_t kRowSelect = 37, kTextScrollbar = 38;
inline constexpr std::uint8_t kFindCase = 39, kFindWord = 40, kFindRegex = 41, kFindCount = 42, kPreviewChip = 43;
}  // namespace tip_kind

// A multi-line tooltip: a path, a tab's title and location.
struct HoverTooltip {
  std::vector<std::string> lines{};
  Rect anchor{};
};

// Whether a newly chosen tip asks for a repaint: shown or hidden, another
// kind, or other values among those its kind's text is made from. The
// anchor never counts, so a tip that only moves asks for nothing.
bool tip_changed(const HoverTip& old, const HoverTip& next);
// Shown or hidden, or other lines.
bool tooltip_changed(const std::optional<HoverTooltip>& old, const std::optional<HoverTooltip>& next);

}  // namespace quorin::ui
