/*
 * Moves the animated values of the panes one frame towards their targets: toolbars, pop-ups,
 * transitions, detail columns and number badges. The tree functions visit each pane through
 * walk_panes and combine the results, so one moving pane is enough to ask for another frame. The
 * values live in the panes themselves, and most are eased by a factor that slide_factor derives
 * from the frame's step.
 */
#include "ui/window/frame/pane_animations.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "fs/locations/location.h"
#include "ui/chrome/footer/rename_bar_layout.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/kit/paint/animation.h"
#include "ui/views/details/column_motion.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/gallery/side_chooser_drag.h"
#include "ui/views/file_view/pane_walk.h"

namespace quorin::ui {

namespace {

// Column places and widths land within half a pixel.
constexpr float kColumnSnap = 0.5F;

// Lands on the target when within `snap` (no further frame then); else one
// exponential step, true while the value has not arrived.
bool glide(float& value, float target, float k, float snap) {
  if (std::fabs(target - value) <= snap) {
    value = target;
    return false;
  }
  value += k * (target - value);
  // Snapping after the step lets the landing call return false, so no frame is spent on an
  // invisible rest. From 0 to 1 with k 0.5 and snap 0.001, the tenth step leaves 1/1024 and lands.
  if (std::fabs(target - value) <= snap) value = target;
  return value != target;
}

bool hides_toolbar(const Pane& pane) {
  if (is_welcome_only(pane.tabs)) return true;
  const Tab& tab = active_tab(pane);
  return tab.preview != nullptr || tab.terminal != nullptr || fs::is_sidebar_section_location(tab.location);
}

bool ease_open_level(float& level, bool open, float k) {
  return slide_towards(level, open ? 1.0F : 0.0F, k, 0.001F);
}

// A transition progress runs to 1 and lands there from 0.999 on.
bool ease_progress(float& progress, float k) {
  // Unlike glide, the call that lands still returns true; the next one finds 1 and stops.
  if (progress >= 1.0F) return false;
  progress += k * (1.0F - progress);
  if (progress >= 0.999F) progress = 1.0F;
  return true;
}

}  // namespace

bool animate_toolbars(PaneNode& root, std::uint32_t focused_pane_id, std::optional<std::uint32_t> rename_bar_pane,
                      float step) {
  const float k = slide_factor(step, 0.12F, step);
  bool moving = false;
  walk_panes(root, [&](Pane& pane) {
    const bool renaming = rename_bar_pane == pane.id;
    // The bar's height switches at once; only the toolbar's reveal glides.
    pane.rename_bar_height = renaming ? kRenameBarHeight : 0.0F;
    float target = 0.0F;
    // A pane that hides its toolbar does so even when it is focused, filtered or renaming.
    if (!hides_toolbar(pane) &&
        (!active_tab(pane).filter_text.empty() || pane.id == focused_pane_id || renaming)) {
      target = 1.0F;
    }
    moving |= glide(pane.toolbar_reveal, target, k, 0.001F);
  });
  return moving;
}

bool animate_one_pane_state(Pane& pane, float step) {
  const float popup_k = slide_factor(step, 0.05F, step);
  const float transition_k = slide_factor(step, 0.085F, step);
  bool moving = false;
  moving |= ease_open_level(pane.view_options.open_level, pane.view_options.open, popup_k);
  moving |= ease_open_level(pane.sort_menu.open_level, pane.sort_menu.open, popup_k);
  moving |= ease_open_level(pane.group_menu.open_level, pane.group_menu.open, popup_k);
  moving |= ease_open_level(pane.variant_menu.open_level, pane.variant_menu.open, popup_k);
  moving |= ease_open_level(pane.dock_chooser_reveal, pane.dock_chooser_open, popup_k);
  moving |= ease_progress(pane.view_change.progress, transition_k);
  moving |= ease_progress(pane.sort_change.progress, transition_k);
  moving |= ease_progress(pane.group_change.progress, transition_k);
  moving |= ease_progress(pane.variant_change.progress, transition_k);
  moving |= ui::step_gallery_frame(active_tab(pane), step);
  moving |= step_chooser_fans(active_tab(pane), popup_k);
  return moving;
}

bool animate_detail_columns(PaneNode& root, std::optional<std::uint32_t> dragging_pane, float step) {
  const float k = slide_factor(step, 0.06F, step);
  bool moving = false;
  walk_panes(root, [&](Pane& pane) {
    if (!pane.column_motion) return;
    const bool pane_moving = step_column_motion(*pane.column_motion, pane.name_column_width, k, kColumnSnap);
    moving |= pane_moving;
    // A motion that has arrived is dropped, except in the pane being dragged, where it stays for
    // the drag's next change.
    if (!pane_moving && dragging_pane != pane.id) pane.column_motion.reset();
  });
  return moving;
}

bool update_pane_badges(PaneNode& root, std::span<const PaneRect> rects, bool numbers_shown, float dt) {
  bool moving = false;
  walk_panes(root, [&](Pane& pane) {
    std::uint32_t shown_pane = pane.id;
    const Tab& tab = active_tab(pane);
    // A preview following a group in another window keeps its own pane's number, since these
    // rectangles cover this window only.
    if (tab.preview && tab.preview->follow.kind == fs::PreviewFollow::Kind::Group && !tab.preview->follow.remote_window) {
      shown_pane = static_cast<std::uint32_t>(tab.preview->follow.pane_id);
    }
    // A pane without a place in the rectangles gets 0, which the flash test below treats as no
    // number.
    const std::uint64_t number = numbers_shown ? pane_ordinal(rects, shown_pane).value_or(0) : 0;
    // Going from {1, 2} to {1, 3} flashes. Hiding the numbers gives {0, 0}, and neither that
    // change nor the one back to {1, 3} does.
    const std::array<std::uint64_t, 2> key{numbers_shown ? 1U : 0U, number};
    if (key != pane.badge_key) {
      // Only a number replaced by another flashes: not one that appears,
      // nor one that goes away.
      if (pane.badge_key[1] != 0 && key[1] != 0) pane.badge_flash = 1.0F;
      pane.badge_key = key;
    }
    if (pane.badge_flash > 0.0F) {
      // A new flash loses its first share in the same call: with dt 0.07 it goes from 1 to 0.9,
      // and it is gone after about ten such frames.
      pane.badge_flash = std::max(pane.badge_flash - dt / 0.7F, 0.0F);
      moving |= pane.badge_flash > 0.0F;
    }
  });
  return moving;
}

bool animate_pane_state(PaneNode& root, float step) {
  bool moving = false;
  walk_panes(root, [&](Pane& pane) { moving |= animate_one_pane_state(pane, step); });
  return moving;
}

}  // namespace quorin::ui
