#include "ui/overlays/palette/subpage_row_rects.h"

namespace quorin::ui {

std::optional<Rect> visibility_page_row_rect(const PaletteState& state, std::size_t n, const Rect& panel) {
  if (!state.visibility_page) return std::nullopt;
  return subpage_row_rect(state.visibility_page->list, n, panel);
}

std::optional<Rect> commands_page_row_rect(const PaletteState& state, std::size_t n, const Rect& panel) {
  if (!state.custom_commands_page) return std::nullopt;
  return subpage_row_rect(state.custom_commands_page->list, n, panel);
}

}  // namespace quorin::ui
