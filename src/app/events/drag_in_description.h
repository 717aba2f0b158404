#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "ui/window/drag/drag_in_state.h"

namespace quorin::app {

// What a drop of files onto a folder will do, as the drag feedback states it.
using DropKind = ui::DropAction;

// Operation bits offered to the dragging source.
inline constexpr std::uint8_t kDropCopy = 1;
inline constexpr std::uint8_t kDropMove = 2;
inline constexpr std::uint8_t kDropLink = 4;

struct DragInDescription {
  std::string text;
  std::uint8_t mask = 0;
  bool operator==(const DragInDescription&) const = default;
};

// The text names the folder by its file name (the whole path when it has
// none); no kind gives an empty text and no operation.
DragInDescription drag_in_description(std::optional<DropKind> kind, std::string_view folder);

}  // namespace quorin::app
