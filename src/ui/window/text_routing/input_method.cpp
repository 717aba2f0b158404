#include "ui/window/text_routing/input_method.h"

#include <algorithm>
#include <limits>

#include "store/settings/display_scale.h"
#include "ui/kit/text_input/ime_area.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/terminal/terminal_frame_step.h"
#include "ui/window/actions/terminal_actions.h"
#include "ui/window/actions/window_terminal.h"
#include "ui/window/text_routing/route_text_edit.h"
#include "ui/window/text_routing/text_field_click.h"
#include "ui/window/text_routing/window_text_input.h"
#include "ui/window/geometry/pane_geometry.h"

namespace quorin::ui {
namespace {

// Routes one input-method edit to the field that takes text; after a change
// the candidate window follows the caret (the menu's search keeps it where
// the menu put it) and the window is drawn again.
void route_ime_edit(const WindowContext& w, const TextEdit& edit) {
  WindowTextInput input(w.ui, w.fonts, w.tabs);
  const TextFocusKind kind = text_focus_kind(w.ui, input.routing().owners);
  // Without a field the focused running terminal takes the composition:
  // it is shown at the cursor, and what is committed goes to the shell.
  if (kind == TextFocusKind::None) {
    if (!focused_text_input(w.ui, input.routing().owners).terminal) return;
    bool changed = false;
    if (edit.kind == TextEdit::Kind::insert) {
      changed = set_terminal_preedit(w.ui, "");
      WindowTerminalServices services(w.tabs);
      Pane& pane = focused_pane(w.ui);
      services.pty_write(active_tab(pane), edit.text);
      changed = true;
    } else if (edit.kind == TextEdit::Kind::set_preedit) {
      changed = set_terminal_preedit(w.ui, std::string(edit.text));
    } else if (edit.kind == TextEdit::Kind::clear_preedit) {
      changed = set_terminal_preedit(w.ui, "");
    }
    if (changed) {
      sync_ime_area(w);
      w.host.repaint();
    }
    return;
  }
  if (!route_text_edit(input.routing(), kind, edit)) return;
  if (kind != TextFocusKind::MenuSearch) sync_ime_area(w);
  w.host.repaint();
}

}  // namespace

void sync_ime_allowed(const WindowContext& w) {
  WindowTextInput input(w.ui, w.fonts, w.tabs);
  const bool wanted = ime_wanted(input.routing());
  if (wanted == w.ui.keyboard.ime_allowed) return;
  w.ui.keyboard.ime_allowed = wanted;
  w.host.set_ime_allowed(wanted);
}

void sync_ime_area(const WindowContext& w) {
  sync_ime_allowed(w);
  WindowTextInput input(w.ui, w.fonts, w.tabs);
  const TextInputOwner owner = focused_text_input(w.ui, input.routing().owners);
  std::optional<Rect> area;
  if (owner.field == TextFocusKind::None) {
    if (!owner.terminal) return;
    // The candidates open at the terminal's cursor cell.
    const Pane& pane = focused_pane_ro(w.ui);
    const auto rect = pane_rect_of(layout_panes(w.ui, window_pane_area(w).content), pane.id);
    if (!rect || pane.tabs.empty() || !active_tab(pane).terminal) return;
    const term::TerminalGridLayout l = pane_terminal_layout(pane, *rect);
    const term::TerminalGrid& g = active_tab(pane).terminal->grid;
    area = terminal_ime_area(l.text_x, l.text_y, l.cell_width, l.cell_height,
                             std::min<std::uint32_t>(g.cursor_col, g.cols - 1U), g.cursor_row);
  } else {
    area = text_field_ime_area(input.routing(), owner.field, window_pane_area(w));
  }
  if (!area) return;
  const PhysicalImeArea p = to_physical_ime_area(*area, store::effective_ui_scale());
  constexpr auto kMaxInt = static_cast<std::uint32_t>(std::numeric_limits<std::int32_t>::max());
  w.host.set_ime_area(p.x, p.y, static_cast<std::int32_t>(std::min(p.width, kMaxInt)),
                      static_cast<std::int32_t>(std::min(p.height, kMaxInt)));
}

void follow_text_owner(const WindowContext& w) {
  bool changed = false;
  {
    WindowTextInput input(w.ui, w.fonts, w.tabs);
    changed = ime_wanted(input.routing()) != w.ui.keyboard.ime_allowed;
  }
  if (changed) sync_ime_area(w);
}

void ime_preedit(const WindowContext& w, const platform::ev::ImePreedit& event) {
  route_ime_edit(w, TextEdit::preedit(event.text));
}

void ime_commit(const WindowContext& w, const platform::ev::ImeCommit& event) {
  // An empty commit would only delete the selection.
  if (!event.text.empty()) route_ime_edit(w, TextEdit::insert(event.text));
}

void ime_end(const WindowContext& w) { route_ime_edit(w, TextEdit::of(TextEdit::Kind::clear_preedit)); }

}  // namespace quorin::ui
