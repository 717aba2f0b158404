/*
 * Tells which part of the top band the pointer is over. The quick bar functions lay the bar out
 * anew from the UiState on each call, taking the sidebar's occupied width into account, so a hit
 * goes by the bar's present items. hover_quick_bar alone writes to the state; the others just read
 * it.
 */
#include "ui/window/geometry/top_band_hits.h"

#include "ui/chrome/quickbar/quick_bar_layout.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/topband/top_band.h"
#include "ui/overlays/menus/small_menus.h"

namespace quorin::ui {

QuickBarLayout window_quick_bar_layout(const UiState& ui, float width) {
  return layout_item_strip(ui.quick_bar, width, sidebar_occupied_width(*ui.sidebar, width), current_quick_bar_metrics());
}

QuickBarHit quick_bar_hit_at(const UiState& ui, const TopBandGeometry& g, float x, float y, std::uint64_t enable) {
  const QuickBarLayout layout = window_quick_bar_layout(ui, g.width);
  return quick_bar_hit(
      QuickBarView{.bar = ui.quick_bar, .layout = layout, .width = g.width, .metrics = current_quick_bar_metrics()}, x,
      y, enable);
}

bool on_empty_quick_bar(const UiState& ui, float width, float x, float y) {
  const QuickBarLayout layout = window_quick_bar_layout(ui, width);
  // The height is tested first, so a bar without height takes no points, not even on its edge.
  if (!(layout.bar.height > 0.0F) || !inside_rect(layout.bar, x, y)) return false;
  const QuickBarView view{.bar = ui.quick_bar, .layout = layout, .width = width, .metrics = current_quick_bar_metrics()};
  // The enable states can be 0 here because just the kind `nothing` counts as empty, and a
  // disabled item has a kind of its own.
  return quick_bar_hit(view, x, y, 0).kind == QuickBarHitKind::nothing;
}

std::uint64_t top_band_hover_key(const UiState& ui, const TopBandGeometry& g, float x, float y) {
  // The menu goes before the two buttons, so its rows win wherever they overlap them. Row 0 gives
  // key 4 and row 2 gives 6, clear of the fixed keys 1 to 3.
  const MainMenuHit hit = main_menu_hit(ui.small_menus.main, g.row_height, x, y);
  if (hit.kind == MainMenuHit::Kind::Button) return 1;
  if (hit.kind == MainMenuHit::Kind::Item) return 4 + hit.item;
  if (inside_rect(sidebar_toggle_rect(g.row_height), x, y)) return 2;
  if (inside_rect(activity_button_rect(g.width, g.row_height), x, y)) return 3;
  return 0;
}

bool hover_quick_bar(UiState& ui, const TopBandGeometry& g, float x, float y, std::uint64_t enable) {
  return set_quick_bar_hover(ui.quick_bar, quick_bar_hit_at(ui, g, x, y, enable));
}

}  // namespace quorin::ui
