/*
 * Ties the inline editor's position to the item's name in the focused pane, using the frame's pane
 * layout and the preview state.
 */
#include "ui/window/walks/focused_name_editor.h"

#include <algorithm>

#include "ui/views/pane_view/item_name_rect.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

// Where the focused pane is laid out; none when it is not.
std::optional<Rect> focused_pane_rect(const UiState& ui, const PaneLayout& layout) {
  // The layout need not contain the focused pane, so the search may come back empty.
  const auto at = std::ranges::find(layout.rects, ui.focused_pane_id, &PaneRect::pane_id);
  if (at == layout.rects.end()) return std::nullopt;
  return at->rect;
}

}  // namespace

std::optional<Rect> focused_item_name_rect(const UiState& ui, std::string_view path, const PaneLayout& layout) {
  const std::optional<Rect> rect = focused_pane_rect(ui, layout);
  if (!rect) return std::nullopt;
  return item_name_rect(WindowPreviewLookup(ui.preview), focused_pane_ro(ui), *rect, path);
}

void place_editor_over_name(const UiState& ui, InlineEditor& editor, std::string_view path, const PaneLayout& layout,
                            text::FontContext& fonts) {
  // The pane's rectangle is passed on even when there is none, so the editor is still handled
  // rather than left at its old place.
  place_editor_in_pane(editor, WindowPreviewLookup(ui.preview), focused_pane_ro(ui), focused_pane_rect(ui, layout), path, fonts);
}

void place_inline_rename(UiState& ui, const PaneLayout& layout, text::FontContext& fonts) {
  // Without an open rename there is no editor to move.
  if (!ui.inline_rename) return;
  place_editor_over_name(ui, ui.inline_rename->editor, ui.inline_rename->path, layout, fonts);
}

}  // namespace quorin::ui
