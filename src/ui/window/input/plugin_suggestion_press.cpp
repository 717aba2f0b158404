/*
 * Tests a point against the info panel's action button by working out the panel, its item and the
 * button's rectangle in turn; if one of them is absent, the answer is false.
 */
#include "ui/window/input/plugin_suggestion_press.h"

#include "text/shape_text.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/info_panel/pane_info_panel.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

bool on_plugin_suggestion(const UiState& ui, const Pane& pane, const Rect& pane_rect, float x, float y) {
  if (pane.tabs.empty()) return false;
  // The header metrics depend on the tab strip's height, so the panel moves with it.
  const std::optional<Rect> panel = pane_info_panel_rect(pane, pane_rect, pane_header_metrics(pane.tab_strip_height));
  if (!panel) return false;
  const Tab& tab = active_tab(pane);
  // The item names the shown path, which has to outlive it.
  const std::optional<std::string> shown = tab.preview ? shown_preview_item(ui, tab) : std::nullopt;
  // `shown` stays empty unless the tab is a preview.
  const std::optional<InfoPanelItem> item = pane_info_item(tab, shown);
  if (!item) return false;
  const WindowPreviewLookup lookup(ui.preview);
  // The labels, icons and font size go into the button's rectangle, so they must match what the
  // panel is drawn with, or the press area drifts from the button.
  const InfoPanelWindow window{.labels = ui.shared_labels,
                               .icons = ui.frame.icons,
                               .lookup = lookup,
                               .font_size = text::ui_font_size(),
                               .pointer_x = x,
                               .pointer_y = y};
  const std::optional<Rect> button = info_panel_action_rect(tab, *item, window, *panel);
  return button && rect_contains(*button, x, y);
}

}  // namespace quorin::ui
