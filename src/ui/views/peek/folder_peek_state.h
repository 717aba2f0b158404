#pragma once

#include <cstddef>
#include <cstdint>

#include "ui/views/file_view/tab.h"
#include "ui/views/peek/peek_layout.h"

namespace quorin::ui {

// What one folder tile shows of its tab's peek this frame: the leading
// picture, the one before it with its fade weight, how far the fan has
// spread and whether the pointer rests on the item. All zero: at rest.
struct FolderPeekState {
  std::uint64_t current = 0;
  std::uint64_t previous = 0;
  float fade = 0.0F;
  float spread = 0.0F;
  bool hovered = false;
  bool operator==(const FolderPeekState&) const = default;
};

// The state of row `row` of a list, grid or strip: a hovered row takes the
// tab's pictures and fade, and its spread only when it is also the peeked
// one; a peeked row the pointer has left keeps all four while it closes.
FolderPeekState folder_peek_state(const Tab& tab, std::size_t row);
// The same for the item the info panel shows.
FolderPeekState info_panel_peek_state(const Tab& tab);

}  // namespace quorin::ui
