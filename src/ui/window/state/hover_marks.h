#pragma once

#include "ui/window/state/hover_tip.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/window/cursor.h"

namespace quorin::ui {

using CursorIcon = platform::CursorIcon;

// The element of a pane's toolbar band under the pointer (the toolbar
// element code; 255 none) and, for the filter-mode buttons, which of them.
inline constexpr std::uint8_t kNoHoverElement = 255;
struct HoverTarget {
  std::uint32_t pane_id = 0;
  std::uint8_t element = kNoHoverElement;
  std::uint8_t sub_index = 0;
};
// Both none, or the same pane and element (and, for the filter-mode
// buttons, the same button).
bool same_hover_target(const HoverTarget& a, const HoverTarget& b);

// A details-view column of one pane: the name column (255) or a column
// kind; 254 none.
inline constexpr std::uint8_t kNoColumnHover = 254;
inline constexpr std::uint8_t kNameColumnHover = 255;
struct ColumnHover {
  std::uint32_t pane_id = 0;
  std::uint8_t column = kNoColumnHover;
  bool operator==(const ColumnHover&) const = default;
};

// A details or icons group header under the pointer.
struct GroupHeaderHover {
  std::uint32_t pane_id = 0;
  std::size_t group = 0;
  bool operator==(const GroupHeaderHover&) const = default;
};

// Whether the pointer lies in a toolbar pop-up's zone (the pop-up and the
// button it hangs from), and in which pane: view options, sort, group,
// layout.
struct PopupZone {
  bool inside = false;
  std::uint32_t pane_id = 0;
  bool operator==(const PopupZone&) const = default;
};

// How long the pointer has rested on one footer pop-over button (toolbar
// element) of one pane; element 255 while it rests on none.
struct PopoverHoverTimer {
  std::uint32_t pane_id = 0;
  std::uint8_t element = kNoHoverElement;
  float held = 0.0F;  // seconds
  // The pane whose view pop-over the hover opened: it closes again once the
  // pointer leaves it, unlike one opened by a click.
  std::optional<std::uint32_t> view_opened_by_hover;
  bool operator==(const PopoverHoverTimer&) const = default;
};

// The window-level hover markers kept by the hover tracker, and the last
// pointer shape it set.
struct HoverMarks {
  HoverTarget target{};
  std::optional<std::uint32_t> divider;  // split id of the divider under the pointer
  std::optional<std::uint32_t> badge;    // the pane whose number badge is under the pointer
  ColumnHover column_edge{};
  ColumnHover column_header{};
  std::optional<GroupHeaderHover> group_header;
  // The pane whose ended terminal's restart notice is under the pointer.
  std::optional<std::uint32_t> terminal_restart;
  std::array<PopupZone, 4> popup_zones{};
  // What the top band's controls showed hovered at the last update.
  std::uint64_t top_band_key = 0;
  PopoverHoverTimer popover_timer{};
  std::optional<CursorIcon> last_cursor;
  // The hint and the tooltip chosen for what is under the pointer.
  HoverTip tip{};
  std::optional<HoverTooltip> tooltip;
};

}  // namespace quorin::ui
