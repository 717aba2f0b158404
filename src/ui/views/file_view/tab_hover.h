#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>

namespace quorin::ui {

// Hover markers a tab keeps beside its hovered row, set by the window's
// hover tracking and read by the painters.
enum class TabHoverFlag : std::uint8_t { MediaBar = 0, Image = 1, InfoAction = 2, StripButton = 3, Filmstrip = 4 };
inline constexpr std::size_t kTabHoverFlagCount = 5;

// An entry or group header of the columns view: its column and its row
// in that column.
struct ColumnsCell {
  std::size_t column = 0;
  std::size_t row = 0;
  bool operator==(const ColumnsCell&) const = default;
};

// What the gallery's stage side buttons show under the pointer.
enum class SideChooserHover : std::uint8_t { StripButton = 0, StripSide = 1, InfoButton = 2, InfoSide = 3, None = 255 };

struct TabHoverMarks {
  std::array<bool, kTabHoverFlagCount> flags{};
  bool info_button = false;  // the stage's lower side button or its fanned-out sides
  SideChooserHover side_chooser = SideChooserHover::None;
  std::uint8_t side_chooser_side = 255;
  std::optional<ColumnsCell> columns_entry;
  std::optional<ColumnsCell> columns_group;
  bool operator==(const TabHoverMarks&) const = default;
};

}  // namespace quorin::ui
