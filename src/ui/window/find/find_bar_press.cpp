/*
 * Decides what a primary press on a pane does to the find bar and to selections kept in previews.
 * settle_preview_overlays drops selections and takes the keyboard from the bar or closes it, while
 * press_find_bar maps the bar part under the point to an action. Both ask find_bar_hit, which lays
 * the bar out again from the window size in the press, so point and size must belong to the same
 * window state.
 */
#include "ui/window/find/find_bar_press.h"

#include "preview/requests/file_kinds.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/views/preview/preview_selections.h"
#include "ui/window/find/find_bar_window.h"
#include "ui/window/state/pane_finders.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {

namespace {

// The press lands on the pane's preview panel while it shows an item of
// the kind asked for.
bool on_panel_showing(const UiState& ui, const Pane& pane, const PreviewOverlayPress& press,
                      bool (*kind)(std::string_view)) {
  const std::optional<std::string> item = shown_preview_item(ui, active_tab(pane));
  if (!item || !kind(*item)) return false;
  const std::optional<Rect> panel = find_bar_text_hit(ui, pane.id, press.window_w, press.window_h);
  return panel && touches_point(*panel, press.x, press.y);
}

bool toggle(store::FlagSetting& setting) {
  setting.set(!setting());
  store::mark_settings_changed();
  return true;
}

}  // namespace

bool settle_preview_overlays(UiState& ui, const Pane& pane, const PreviewOverlayPress& press) {
  bool changed = false;
  // The selection may sit in any pane, but only the pressed pane's panel can spare it. Without a
  // selection the hit test is skipped.
  if (any_text_selection(ui.pane_root) && !on_panel_showing(ui, pane, press, preview::is_text_file)) {
    changed |= clear_text_selections(ui.pane_root);
  }
  if (any_sheet_selection(ui.pane_root) && !on_panel_showing(ui, pane, press, preview::is_spreadsheet_file)) {
    changed |= clear_sheet_selections(ui.pane_root);
  }
  if (!ui.find_bar) return changed;
  // The close stands left of ||, so it runs even when a selection was already cleared.
  if (ui.find_bar->pane_id != pane.id) return close_find_bar(ui) || changed;
  // A press on the bar itself changes nothing here; press_find_bar acts on it.
  if (find_bar_hit(ui, pane.id, press.window_w, press.window_h, press.x, press.y) != FindBarPart::None) return changed;
  const std::optional<Rect> panel = find_bar_text_hit(ui, pane.id, press.window_w, press.window_h);
  if (panel && touches_point(*panel, press.x, press.y)) {
    return std::exchange(ui.find_bar->focused, false) || changed;
  }
  return close_find_bar(ui) || changed;
}

std::optional<bool> press_find_bar(UiState& ui, const Pane& pane, const PreviewOverlayPress& press,
                                   const std::function<void(float, float)>& field_click) {
  const FindBarPart part = find_bar_hit(ui, pane.id, press.window_w, press.window_h, press.x, press.y);
  switch (part) {
    case FindBarPart::None: return std::nullopt;
    case FindBarPart::Field:
      ui.find_bar->focused = true;
      if (field_click) field_click(press.x, press.y);
      return true;
    // The three toggles break out of the switch to reach the search below; the other parts return
    // directly, as they leave query and options alone.
    case FindBarPart::MatchCase: toggle(store::find_match_case); break;
    case FindBarPart::WholeWord: toggle(store::find_whole_word); break;
    case FindBarPart::Regex: toggle(store::find_use_regex); break;
    case FindBarPart::Previous: find_bar_step(ui, -1, press.window_w, press.window_h); return true;
    case FindBarPart::Next: find_bar_step(ui, 1, press.window_w, press.window_h); return true;
    case FindBarPart::Close: close_find_bar(ui); return true;
    case FindBarPart::Background: ui.find_bar->focused = true; return true;
  }
  find_bar_search(ui, press.window_w, press.window_h);
  return true;
}

}  // namespace quorin::ui
