#pragma once

#include <optional>

#include "text/font_context.h"
#include "ui/chrome/footer/rename_bar_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/kit/text_input/ime_area.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/tab_context.h"
#include "ui/views/rename/batch_rename_session.h"

namespace quorin::ui {

struct UiState;

// Every pane's room for the bar: its height on the pane the bar is open
// on, none elsewhere, so rows end above it.
void sync_rename_bar_heights(UiState& ui);

// The open bar where its pane lies in the layout: the pane's rectangle and
// the bar's layout in it (pane-local). None while the bar is closed or its
// pane is not laid out.
struct PlacedRenameBar {
  Rect pane;
  RenameBarLayout bar;
};
std::optional<PlacedRenameBar> placed_rename_bar(const UiState& ui, const PaneLayout& layout);

// The bar's focused field in window pixels: its box and where its text
// starts and may run.
struct RenameBarField {
  Rect box;
  CaretSpan span;
};
std::optional<RenameBarField> focused_rename_bar_field(const UiState& ui, const PaneLayout& layout);

// A press on the open bar: Cancel closes it, Apply applies, a field takes
// the keyboard. The part pressed (None on the bar's empty part); none when
// the press is not on the bar.
std::optional<RenameBarElement> batch_rename_bar_press(UiState& ui, const PaneLayout& layout, float x, float y,
                                                       const ui::TabContext& ctx, text::FontContext& fonts);

}  // namespace quorin::ui
