/*
 * Turns pointer positions into caret positions in a text field, and caret positions into an area
 * for the input method. Both directions take the input's geometry from the same helpers: inline
 * editors answer for themselves, the menu, pane filter, rename bar and dialogs are located here,
 * and other kinds go to the owners. Click, move and release form one sequence that shares
 * last_clicked_input in the window state and pointer_selecting in the field: the click sets them,
 * moves read them and the release resets them.
 */
#include "ui/window/text_routing/text_field_click.h"

#include <algorithm>
#include <optional>

#include "ui/overlays/dialogs/archive_password_dialog.h"
#include "ui/overlays/dialogs/hide_pattern_dialog.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/overlays/menus/context_menu_layout.h"
#include "ui/chrome/nav/toolbar_layout.h"
#include "ui/views/file_view/pane.h"
#include "ui/kit/text_input/ime_area.h"
#include "ui/window/text_routing/batch_rename_bar_input.h"

namespace quorin::ui {
namespace {

using K = TextFocusKind;

// Lays the menu out for the current window size and picks the first panel with a search row, so
// the result follows a resize. A menu that is closed or has no search row is ruled out before any
// layout is done.
std::optional<MenuPanel> menu_search_panel(const ContextMenu& menu, const PaneArea& area) {
  if (!menu.open || menu.no_search_row) return std::nullopt;
  for (MenuPanel& panel : layout_menu_panels(menu, static_cast<int>(area.window_width),
                                             static_cast<int>(area.window_height))) {
    if (panel.search_height > 0) return std::move(panel);
  }
  return std::nullopt;
}

// The filter box of the pane that holds the filter focus, in window pixels,
// with the pane's toolbar.
struct FilterBox {
  Rect pane;
  ToolbarLayout toolbar;
};
// The pane must exist in the state and also have a place in the current layout, otherwise there is
// no box. The toolbar is laid out from the pane's size alone, so its coordinates are relative to
// the pane and callers must add the pane's origin.
std::optional<FilterBox> focused_filter_box(const UiState& ui, const PaneArea& area) {
  const auto pane_id = filter_focus_pane(ui);
  const Pane* pane = pane_id ? find_pane_cached(ui, *pane_id) : nullptr;
  if (pane == nullptr) return std::nullopt;
  for (const PaneRect& placed : layout_panes(ui, area.content).rects) {
    if (placed.pane_id == *pane_id) {
      return FilterBox{placed.rect, pane_toolbar_layout(*pane, placed.rect.width, placed.rect.height)};
    }
  }
  return std::nullopt;
}

// The box of an open dialog's input; its text starts 8 px in.
std::optional<Rect> dialog_field_box(const UiState& ui, TextFocusKind kind, const PaneArea& area) {
  const auto w = static_cast<float>(area.window_width), h = static_cast<float>(area.window_height);
  if (kind == K::ArchivePassword && ui.archive_password_dialog.open) {
    return archive_password_field_rect(ui.archive_password_dialog, w, h);
  }
  if (kind == K::HidePattern && ui.hide_pattern_dialog.open) return hide_pattern_field_rect(ui.hide_pattern_dialog, w, h);
  return std::nullopt;
}
constexpr float kDialogTextInset = 8.0F;

// Null for BatchRenameField means no row is being edited, and callers then fall through to the
// dialog's bar fields.
InlineEditor* editor_of(const TextRouting& r, TextFocusKind kind) {
  if (kind == K::RenameEditor) return r.owners.rename_editor();
  if (kind == K::BatchRenameField) return r.owners.batch_rename_row_editor();
  return nullptr;
}

}  // namespace

std::optional<float> focused_field_text_x(const TextRouting& r, TextFocusKind kind, const PaneArea& area) {
  // This has to come before the switch: an open row editor wins over the bar field, and the
  // RenameEditor case below is reached only when no editor is open.
  if (const InlineEditor* editor = editor_of(r, kind)) return inline_editor_text_x(*editor);
  switch (kind) {
    case K::MenuSearch:
      if (const auto panel = menu_search_panel(r.ui.context_menu, area)) return panel->x + 10.0F;
      return std::nullopt;
    case K::PaneFilter:
      // Adds the pane's origin to the toolbar's local x: a pane at x 400 whose filter text starts
      // at 30 gives 430.
      if (const auto box = focused_filter_box(r.ui, area)) return box->pane.x + box->toolbar.filter_text_x;
      return std::nullopt;
    case K::BatchRenameField:
      // The bar's span is already in window pixels, so no pane origin is added.
      if (const auto field = focused_rename_bar_field(r.ui, layout_panes(r.ui, area.content))) {
        return field->span.start;
      }
      return std::nullopt;
    case K::ArchivePassword:
    case K::HidePattern:
      if (const auto box = dialog_field_box(r.ui, kind, area)) return box->x + kDialogTextInset;
      return std::nullopt;
    case K::RenameEditor:
    case K::None: return std::nullopt;
    default:
      return r.owners.field_text_x(kind, static_cast<float>(area.window_width),
                                   static_cast<float>(area.window_height));
  }
}

// Needs both the text's position and the field itself. If either is missing the click changes
// nothing, and the last clicked input stays what it was.
void text_field_click(const TextRouting& r, TextFocusKind kind, const PaneArea& area, float x, float y) {
  const std::optional<float> origin = focused_field_text_x(r, kind, area);
  text::TextField* field = focused_text_field(r, kind);
  if (!origin || field == nullptr) return;
  // Moving the caret during a composition would pull it away from the unfinished text, so a
  // composing field keeps its caret and anchor and starts no selection.
  if (field->preedit.empty()) {
    // The point is made relative to the text's start: a click at x 130 on text that starts at 100
    // looks up 30. Giving caret and anchor the same index drops an earlier selection.
    field->caret = field->anchor = text::text_index_at(*field, x - *origin, y);
    field->view_at_start = false;
    field->pointer_selecting = true;
  }
  r.ui.keyboard.last_clicked_input = kind;
}

// The kind comes from the last click and not from the current focus, so the drag stays with the
// field it began in. The text's start is worked out again on each move, which keeps the caret
// right if the layout shifts meanwhile.
bool text_field_drag(const TextRouting& r, const PaneArea& area, float x, float y) {
  const TextFocusKind kind = r.ui.keyboard.last_clicked_input;
  if (kind == K::None) return false;
  const std::optional<float> origin = focused_field_text_x(r, kind, area);
  text::TextField* field = focused_text_field(r, kind);
  // A composition that begins during the drag only suspends it: pointer_selecting stays set, so
  // moves select again once the preedit is empty.
  if (!origin || field == nullptr || !field->pointer_selecting || !field->preedit.empty()) return false;
  field->caret = text::text_index_at(*field, x - *origin, y);
  return true;
}

// Both values are read and reset in one step, so a second release finds None, gets no field and
// returns false.
bool end_text_field_drag(const TextRouting& r) {
  const TextFocusKind kind = std::exchange(r.ui.keyboard.last_clicked_input, K::None);
  text::TextField* field = focused_text_field(r, kind);
  return field != nullptr && std::exchange(field->pointer_selecting, false);
}

std::optional<Rect> text_field_ime_area(const TextRouting& r, TextFocusKind kind, const PaneArea& area) {
  if (const InlineEditor* editor = editor_of(r, kind)) return inline_editor_ime_rect(*editor);
  const text::TextField* field = focused_text_field(r, kind);
  // The zero for a missing field is only a placeholder: the cases below that use the caret return
  // none without a field, and the owners are not passed it.
  const float caret = field == nullptr ? 0.0F : text::caret_view_x(*field);
  switch (kind) {
    case K::MenuSearch: {
      const auto panel = menu_search_panel(r.ui.context_menu, area);
      if (!panel || field == nullptr) return std::nullopt;
      return menu_search_ime_area(Rect{panel->x, panel->y, panel->width, panel->height}, caret);
    }
    case K::PaneFilter: {
      const auto box = focused_filter_box(r.ui, area);
      if (!box || field == nullptr) return std::nullopt;
      // The filter box is relative to its pane, so both x and y get the pane's origin added below.
      const Rect& b = box->toolbar.filter_box;
      return caret_ime_area({box->pane.x + box->toolbar.filter_text_x, box->toolbar.filter_text_width}, caret,
                            box->pane.y + b.y, b.height);
    }
    case K::BatchRenameField: {
      const auto bar = focused_rename_bar_field(r.ui, layout_panes(r.ui, area.content));
      if (!bar || field == nullptr) return std::nullopt;
      return caret_ime_area(bar->span, caret, bar->box.y, bar->box.height);
    }
    case K::ArchivePassword:
    case K::HidePattern: {
      const auto box = dialog_field_box(r.ui, kind, area);
      if (!box || field == nullptr) return std::nullopt;
      return inset_field_ime_area(*box, kDialogTextInset, caret);
    }
    case K::RenameEditor:
    case K::None: return std::nullopt;
    default:
      return r.owners.ime_area(kind, static_cast<float>(area.window_width), static_cast<float>(area.window_height));
  }
}

}  // namespace quorin::ui
