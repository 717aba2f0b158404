/*
 * Reduces a tab's single peek record to what one item shows. The row and info panel versions
 * differ only in how they tell whether the item is hovered and whether it is the peek's target.
 */
#include "ui/views/peek/folder_peek_state.h"

namespace quorin::ui {

namespace {

FolderPeekState peek_state_of(const FolderPeek& peek, bool hovered, bool peeked) {
  if (hovered) {
    return FolderPeekState{.current = peek.current,
                           .previous = peek.previous,
                           .fade = peek.fade,
                           .spread = peeked ? peek.spread : 0.0F,
                           .hovered = true};
  }
  if (peeked) {
    return FolderPeekState{
        .current = peek.current, .previous = peek.previous, .fade = peek.fade, .spread = peek.spread, .hovered = false};
  }
  return FolderPeekState{};
}

}  // namespace

FolderPeekState folder_peek_state(const Tab& tab, std::size_t row) {
  return peek_state_of(tab.peek, tab.hovered_row == row, tab.peek.target == std::uint64_t{row});
}

FolderPeekState info_panel_peek_state(const Tab& tab) {
  return peek_state_of(tab.peek, tab.peek.info_panel_hovered, tab.peek.target == kInfoPanelPeek);
}

}  // namespace quorin::ui
