/*
 * Draws a ring around each tab that follows the pane being pointed at, either through a badge in
 * this window or through a remote hover naming a window and a pane. `ringed_tabs` looks the tabs
 * up afresh for every paint, so the rings vanish with the hover that caused them.
 */
#include "ui/window/frame/link_rings.h"

#include <algorithm>

#include "gpu/color.h"
#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/views/file_view/pane.h"

namespace quorin::ui {

namespace {

constexpr std::size_t kLinkLayer = 1;
constexpr float kRingGap = 2.5F;

}  // namespace

std::vector<TabRef> ringed_tabs(const UiState& ui) {
  std::vector<TabRef> tabs;
  if (const std::optional<std::uint32_t> badge = ui.hover.badge) tabs = tabs_following_pane(ui.pane_root, *badge);
  if (const std::optional<WindowGroup> remote = ui.follow_state.remote_hover) {
    const std::vector<TabRef> following =
        tabs_following_source(ui.pane_root, FollowSource{remote->window_serial, remote->pane_id});
    tabs.insert(tabs.end(), following.begin(), following.end());
  }
  return tabs;
}

void panes_paint_link_rings(FrameRun& run) {
  const std::vector<TabRef> tabs = ringed_tabs(run.ui);
  if (tabs.empty()) return;
  gpu::FrameLayers& frame = run.frame();
  const gpu::Color accent = store::theme_palette()[store::PaletteEntry::accent];
  const float s = store::spacing();
  for (const TabRef& ref : tabs) {
    const PaneRect* at = pane_rect_in(run.layout, ref.pane_id);
    const Pane* pane = find_pane_cached(run.ui, ref.pane_id);
    // A tab can be ringed only where its pane is laid out and shows a strip.
    if (at == nullptr || pane == nullptr || pane->tab_strip_height <= 0.0F) continue;
    const Rect& r = at->rect;
    const TabStripInsets insets = pane_strip_insets(run.layout, *at, frame.surface_width);
    const std::optional<Rect> tab =
        tab_rect(tab_strip_tabs(*pane), ref.tab_index, r.width, insets.left, insets.right, pane->tab_strip_scroll);
    if (!tab) continue;
    const float area_x = 12.0F * s + insets.left;
    // The clip reaches one ring gap past the tab area on both sides, so the first tab's ring stays
    // whole while a tab scrolled out is cut off. With spacing 1, no insets and a pane 400 wide, it
    // starts 9.5 in and is 393 wide.
    gpu::push_clip_rect(frame, kLinkLayer, r.x + area_x - kRingGap, r.y,
                        std::max(0.0F, r.width - area_x - insets.right + 2.0F * kRingGap), pane->tab_strip_height);
    gpu::outline_into(accent, frame.layers[kLinkLayer].rects, r.x + tab->x - kRingGap, r.y + tab->y - kRingGap,
                      tab->width + 2.0F * kRingGap, tab->height + 2.0F * kRingGap, 2.0F, 8.5F);
    gpu::pop_clip(frame, kLinkLayer);
  }
}

}  // namespace quorin::ui
