/*
 * Advances the open/close motion and timers of the menus, dialogs and pickers in the UI state by
 * one frame and reports whether another frame is needed. The springs take the animation step,
 * while the waiting clock and the shake take the real frame time, so those two run at the same
 * pace with animations off. Progress and velocity live in each piece's own state and carry over
 * from frame to frame.
 */
#include "ui/window/frame/overlay_animations.h"

#include <algorithm>
#include <cmath>
#include <span>

#include "store/settings/settings_table.h"
#include "ui/kit/paint/animation.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {

namespace {

constexpr float kTwoPi = 6.28318531F;
constexpr float kSpinnerSpeed = 4.0F;  // radians a second

bool step_small_menu(SmallMenu& menu, float step) {
  return step_open_spring(menu.anim, menu.anim_velocity, menu.open, step);
}

// A system link that is present but 0 marks a waiting item; an item without a link does not wait.
// Submenus are searched to their full depth, so a waiting item in a closed submenu counts too.
bool any_waiting(std::span<const MenuItem> items) {
  return std::any_of(items.begin(), items.end(), [](const MenuItem& item) {
    return (item.system_link && *item.system_link == 0) || any_waiting(submenu_of(item));
  });
}

// While items wait for the system, the clock runs and, with animations on,
// the spinners turn.
bool step_menu_waiting(ContextMenu& menu, const FrameStep& step) {
  if (!menu.open || !any_waiting(menu.items)) return false;
  menu.wait_clock += step.dt;
  if (store::animations()) {
    // The turn is capped at 33 ms a frame, so a stall of half a second moves the spinner 0.132
    // radians instead of 2. The remainder keeps the angle below one full turn.
    menu.spinner_angle = std::fmod(menu.spinner_angle + kSpinnerSpeed * std::min(step.dt, 0.033F), kTwoPi);
  }
  // True even with animations off, because the clock still needs frames.
  return true;
}

// The shake counts down in real time and keeps frames coming until it ends.
bool step_attention(float& attention, float dt) {
  if (attention <= 0) return false;
  // The call that reaches 0 still returns true, which asks for one more frame with the shake at
  // rest.
  attention = std::max(attention - dt, 0.0F);
  return true;
}

// The key reference springs open and shut; once shut and still, its shaped
// rows are dropped until it opens again.
bool step_key_reference(VimKeyReference& reference, float step) {
  const bool moving = step_open_spring(reference.progress, reference.progress_velocity, reference.open, step);
  if (!reference.open && !moving && reference.progress <= 0.0f) reference.texts.reset();
  return moving;
}

}  // namespace

bool animate_overlays(UiState& ui, const FrameStep& step) {
  const float s = step.animation_step;
  bool moving = false;
  // The results are gathered with |= because a short-circuiting || would skip the remaining steps
  // once one piece moved.
  moving |= step_small_menu(ui.small_menus.main, s);
  moving |= step_small_menu(ui.small_menus.drop_confirm, s);
  moving |= step_menu_waiting(ui.context_menu, step);
  ConfirmDialog& confirm = ui.confirm_dialog;
  moving |= step_open_spring(confirm.fade, confirm.fade_velocity, confirm.open, s);
  PasteConflictDialog& conflict = ui.paste_conflict_dialog;
  moving |= step_open_spring(conflict.progress, conflict.progress_velocity, conflict.open, s);
  moving |= step_attention(conflict.attention, step.dt);
  ArchivePasswordDialog& password = ui.archive_password_dialog;
  moving |= step_open_spring(password.appear, password.appear_velocity, password.open, s);
  HidePatternDialog& hide = ui.hide_pattern_dialog;
  moving |= step_open_spring(hide.progress, hide.progress_velocity, hide.open, s);
  LayoutTemplateDialog& layouts = ui.layout_template_dialog;
  moving |= step_open_spring(layouts.progress, layouts.progress_velocity, layouts.open, s);
  BookmarkForm& form = ui.bookmark_form;
  moving |= step_open_spring(form.progress, form.progress_velocity, form.open, s);
  BookmarksPopup& popup = ui.bookmarks_popup;
  moving |= step_open_spring(popup.progress, popup.progress_velocity, popup.open, s);
  FolderPicker& picker = ui.folder_picker;
  moving |= step_open_spring(picker.progress, picker.progress_velocity, picker.open, s);
  moving |= step_small_menu(ui.small_menus.text_area, s);
  PreviewPlacement& placement = ui.preview_placement;
  moving |= step_open_spring(placement.anim, placement.anim_velocity, placement.active, s);
  moving |= step_key_reference(ui.key_reference, s);
  return moving;
}

}  // namespace quorin::ui
