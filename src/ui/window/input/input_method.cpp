#include "app/events/text_input.h"

#include <algorithm>
#include <limits>

#include "app/frame/render_frame.h"
#include "store/settings/display_scale.h"
#include "ui/kit/text_input/ime_area.h"
#include "ui/window/input/route_text_edit.h"
#include "ui/window/input/text_field_click.h"
#include "app/actions/window_terminal.h"
#include "ui/views/panes/pane.h"
#include "ui/window/actions/terminal_actions.h"
#include "ui/views/terminal/terminal_frame_step.h"

namespace quorin::app {
namespace {

// Routes one input-method edit to the field that takes text; after a change
// the candidate window follows the caret (the menu's search keeps it where
// the menu put it) and the window is drawn again.
void route_ime_edit(App& app, AppWindow& w, const ui::TextEdit& edit) {
  WindowTextInput input(app, w);
  const ui::TextFocusKind kind = ui::text_focus_kind(w.ui, input.routing().owners);
  // Without a field the focused running terminal takes the composition:
  // it is shown at the cursor, and what is committed goes to the shell.
  if (kind == ui::TextFocusKind::None) {
    if (!ui::focused_text_input(w.ui, input.routing().owners).terminal) return;
    bool changed = false;
    if (edit.kind == ui::TextEdit::Kind::insert) {
      changed = ui::set_terminal_preedit(w.ui, "");
      WindowTerminalServices services(app);
      ui::Pane& pane = ui::focused_pane(w.ui);
      services.pty_write(ui::active_tab(pane), edit.text);
      changed = true;
    } else if (edit.kind == ui::TextEdit::Kind::set_preedit) {
      changed = ui::set_terminal_preedit(w.ui, std::string(edit.text));
    } else if (edit.kind == ui::TextEdit::Kind::clear_preedit) {
      changed = ui::set_terminal_preedit(w.ui, "");
    }
    if (changed) {
      sync_ime_area(app, w);
      w.window->request_redraw();
    }
    return;
  }
  if (!ui::route_text_edit(input.routing(), kind, edit)) return;
  if (kind != ui::TextFocusKind::MenuSearch) sync_ime_area(app, w);
  w.window->request_redraw();
}

}  // namespace

ui::PaneArea window_pane_area(const AppWindow& w) {
  const auto [lw, lh] = store::to_logical_size(w.width, w.height);
  return ui::PaneArea{content_rect(w.ui, static_cast<float>(lw), static_cast<float>(lh)), lw, lh};
}

void sync_ime_allowed(App& app, AppWindow& w) {
  WindowTextInput input(app, w);
  const bool wanted = ui::ime_wanted(input.routing());
  if (wanted == w.ui.keyboard.ime_allowed) return;
  w.ui.keyboard.ime_allowed = wanted;
  w.window->set_ime_allowed(wanted);
}

void sync_ime_area(App& app, AppWindow& w) {
  sync_ime_allowed(app, w);
  WindowTextInput input(app, w);
  const ui::TextInputOwner owner = ui::focused_text_input(w.ui, input.routing().owners);
  std::optional<ui::Rect> area;
  if (owner.field == ui::TextFocusKind::None) {
    if (!owner.terminal) return;
    // The candidates open at the terminal's cursor cell.
    const ui::Pane& pane = ui::focused_pane_ro(w.ui);
    const auto rect = ui::pane_rect_of(ui::layout_panes(w.ui, window_pane_area(w).content), pane.id);
    if (!rect || pane.tabs.empty() || !ui::active_tab(pane).terminal) return;
    const term::TerminalGridLayout l = ui::pane_terminal_layout(pane, *rect);
    const term::TerminalGrid& g = ui::active_tab(pane).terminal->grid;
    area = ui::terminal_ime_area(l.text_x, l.text_y, l.cell_width, l.cell_height,
                                 std::min<std::uint32_t>(g.cursor_col, g.cols - 1U), g.cursor_row);
  } else {
    area = ui::text_field_ime_area(input.routing(), owner.field, window_pane_area(w));
  }
  if (!area) return;
  const ui::PhysicalImeArea p = ui::to_physical_ime_area(*area, store::effective_ui_scale());
  constexpr auto kMaxInt = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  w.window->set_ime_area(p.x, p.y, static_cast<std::int32_t>(std::min(p.width, kMaxInt)),
                         static_cast<std::int32_t>(std::min(p.height, kMaxInt)));
}

void ime_preedit(App& app, AppWindow& w, const platform::ev::ImePreedit& event) {
  route_ime_edit(app, w, ui::TextEdit::preedit(event.text));
}

void ime_commit(App& app, AppWindow& w, const platform::ev::ImeCommit& event) {
  // An empty commit would only delete the selection.
  if (!event.text.empty()) route_ime_edit(app, w, ui::TextEdit::insert(event.text));
}

void ime_end(App& app, AppWindow& w) { route_ime_edit(app, w, ui::TextEdit::of(ui::TextEdit::Kind::clear_preedit)); }

}  // namespace quorin::app
