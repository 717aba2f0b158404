/*
 * Holds the frame steps of what floats above the panes: lay-out steps that advance and shape a
 * piece, and paint steps that draw it. The lay-out steps take the fonts and the frame time from
 * the run and report motion back through its unsettled and ticking flags, which they set but do
 * not clear. The paint steps build a fresh canvas from the run and pass it with the piece's state
 * to its painter. A piece's lay-out has to run before its paint, so that the paint finds this
 * frame's texts and positions.
 */
#include "ui/overlays/menus/follow_menu_paint.h"
#include "ui/window/frame/overlay_surfaces.h"

#include <optional>
#include <utility>

#include "base/clock.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_palette.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/kit/overlay/overlay_canvas.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/overlays/bookmarks/bookmark_form_paint.h"
#include "ui/overlays/bookmarks/bookmarks_popup_paint.h"
#include "ui/overlays/dialogs/archive_password_dialog_paint.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/overlays/dialogs/confirm_dialog_paint.h"
#include "ui/overlays/dialogs/hide_pattern_dialog_paint.h"
#include "ui/overlays/dialogs/layout_template_dialog_paint.h"
#include "ui/overlays/dialogs/paste_conflict_dialog_paint.h"
#include "ui/overlays/menus/context_menu_paint.h"
#include "ui/overlays/menus/main_menu_paint.h"
#include "ui/overlays/menus/small_menu_paint.h"
#include "ui/overlays/placement/preview_placement_paint.h"
#include "ui/window/geometry/content_area.h"
#include "ui/overlays/palette/palette_display_step.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/paint/palette_paint.h"
#include "ui/overlays/palette/popovers/palette_popovers.h"
#include "ui/overlays/toasts/toast_area.h"
#include "ui/overlays/toasts/toast_frame.h"
#include "ui/window/actions/bookmark_overlays.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/drag/drop_confirm_paint.h"
#include "ui/window/frame/batch_preview_frame.h"
#include "ui/window/walks/focused_name_editor.h"
#include "ui/window/frame/folder_picker_frame.h"
#include "ui/window/frame/folder_picker_window_paint.h"
#include "ui/window/text_routing/batch_rename_bar_input.h"
#include "ui/window/palette_services/window_page_services.h"
#include "ui/overlays/palette/pages/page_table.h"
#include "ui/overlays/palette/palette_geometry.h"

namespace quorin::ui {

namespace {

// Built anew for each paint, so the surface size, theme and font size are the current ones. The
// font size is read once, which keeps the glyph size and the interface font size in agreement.
OverlayCanvas overlay_canvas(FrameRun& run) {
  gpu::FrameLayers& layers = run.frame();
  const float font_size = store::font_size();
  return OverlayCanvas{.layers = layers,
                       .width = static_cast<float>(layers.surface_width),
                       .height = static_cast<float>(layers.surface_height),
                       .palette = store::theme_palette(),
                       .pixel_size = frame_glyph_size(font_size),
                       .ui_font_size = font_size};
}

gpu::ClipRect whole_surface(const OverlayCanvas& c) {
  return gpu::ClipRect{0, 0, c.layers.surface_width, c.layers.surface_height};
}

// Drops whatever clip the piece before left and starts from the whole
// surface.
void restart_clip(const OverlayCanvas& c) {
  // One clip comes off and one goes on, so the depth stays the same and the caller still owes a
  // single pop.
  gpu::pop_clip(c.layers, kOverlayLayer);
  gpu::push_clip(c.layers, kOverlayLayer, whole_surface(c));
}

// An editor, if any, under a clip of the whole surface.
void under_surface_clip(FrameRun& run, const InlineEditor* editor) {
  const OverlayCanvas c = overlay_canvas(run);
  gpu::push_clip(c.layers, kOverlayLayer, whole_surface(c));
  // Without an editor the push and pop still run as a pair and nothing is drawn between them.
  if (editor != nullptr) draw_inline_editor(c.list(), *editor, c.palette);
  gpu::pop_clip(c.layers, kOverlayLayer);
}

}  // namespace

void bookmark_overlays_lay_out(FrameRun& run) {
  // Added with |= so that a settled piece does not cancel the frame an earlier step asked for.
  run.unsettled |= prepare_bookmark_overlays(run.ui, run.fonts, run.step.dt);
}

void bookmark_form_paint(FrameRun& run) { draw_bookmark_form(run.ui.bookmark_form, overlay_canvas(run)); }

void bookmarks_popup_paint(FrameRun& run) {
  draw_bookmarks_popup(run.ui.bookmarks_popup, run.ui.frame.icons, overlay_canvas(run));
}

void folder_picker_lay_out(FrameRun& run) {
  run.unsettled |= prepare_folder_picker(run.ui, run.fonts, run.logical_width(), run.logical_height(),
                                         run.step.animation_step);
}

void folder_picker_paint(FrameRun& run) { draw_folder_picker(run.ui, run.previews, overlay_canvas(run)); }

void toasts_advance(FrameRun& run) {
  UiState& ui = run.ui;
  std::optional<std::pair<float, float>> pointer;
  // A negative coordinate on either axis means there is no pointer to pass on; 0, 0 is still a
  // valid position.
  if (ui.pointer_x >= 0 && ui.pointer_y >= 0) {
    pointer = std::pair{static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y)};
  }
  const ToastArea area = toast_area(ui.transfer_pill, run.logical_width(), run.logical_height());
  // Sliding toasts mark the run as unsettled, while toasts that only count down mark it as
  // ticking. With no motion both flags keep what earlier steps set.
  switch (step_toasts(ui.toasts, run.fonts, base::system_clock(), {area.width, area.height, pointer})) {
    case ToastMotion::Sliding: run.unsettled = true; break;
    case ToastMotion::Counting: run.ticking = true; break;
    case ToastMotion::None: break;
  }
}

void dialogs_lay_out(FrameRun& run) {
  ConfirmDialog& confirm = run.ui.confirm_dialog;
  // A closing dialog is still shaped while it fades out: at a fade of 0.2 its texts are needed
  // although open is already false.
  if (confirm.open || confirm.fade > 0.001F) shape_confirm_dialog(confirm, run.fonts);
  hide_pattern_live_count(run.ui, run.fonts);
}

// The dialog paints do not test here whether their dialog is open; the painters receive the state
// either way.
void confirm_dialog_paint(FrameRun& run) { draw_confirm_dialog(run.ui.confirm_dialog, overlay_canvas(run)); }

void archive_password_dialog_paint(FrameRun& run) {
  draw_archive_password_dialog(run.ui.archive_password_dialog, overlay_canvas(run));
}

void hide_pattern_dialog_paint(FrameRun& run) {
  draw_hide_pattern_dialog(run.ui.hide_pattern_dialog, overlay_canvas(run));
}

void layout_template_dialog_paint(FrameRun& run) {
  draw_layout_template_dialog(run.ui.layout_template_dialog, overlay_canvas(run));
}

void paste_conflict_dialog_paint(FrameRun& run) {
  draw_paste_conflict_dialog(run.ui.paste_conflict_dialog, overlay_canvas(run));
}

void palette_lay_out(FrameRun& run) {
  // Leaves before palette_of when there is no palette state, so the lines below can rely on one
  // being there.
  if (find_palette(run.ui.palette_state) == nullptr) return;
  PaletteState& palette = palette_of(run.ui.palette_state);
  const float dt = run.step.dt;
  bool moving = step_palette_frame(palette, run.fonts, {dt, run.logical_width(), run.logical_height()});
  // Follows the display only while the palette is shown, not while it is closing.
  if (palette.shown) follow_palette_display(palette, run.fonts, run.host.display_refresh_hz());
  // The contents keep being prepared after closing until the open position is down to 0.001,
  // because the palette is still visible on its way out.
  if (palette.shown || palette.open_position > 0.001F) {
    moving |= prepare_palette_paint(palette, run.fonts, dt);
    WindowPageServices services{run.ui, run.fonts, run.tab_context};
    // The rectangle is computed after the palette's own steps, so the page works with where the
    // palette stands in this frame.
    const PageFrame frame{palette_rect(palette, run.width, run.height), run.width, run.height};
    moving |= page_step(services, frame, dt);
  }
  // Combines the palette's frame step, its paint preparation and the page's step; motion in one of
  // them is enough to ask for another frame.
  run.unsettled |= moving;
}

void palette_paint(FrameRun& run) {
  const OverlayCanvas c = overlay_canvas(run);
  const PaletteState* palette = find_palette(run.ui.palette_state);
  // The surface size went through float in overlay_canvas. Whole numbers up to 16777216 survive
  // that exactly, so the casts give back the original size.
  const auto width = static_cast<std::uint32_t>(c.width);
  const auto height = static_cast<std::uint32_t>(c.height);
  if (palette != nullptr) {
    const PalettePaintContext paint{
        .palette = c.palette, .icons = &run.ui.frame.icons, .ellipsis = palette->values.ellipsis};
    draw_palette(*palette, c.list(), width, height, paint);
  }
  // The clip calls run with or without a palette. The pop at the end takes off the clip pushed
  // here, so later paints do not inherit it.
  restart_clip(c);
  if (palette != nullptr) draw_palette_popovers(*palette, c);
  gpu::pop_clip(c.layers, kOverlayLayer);
}

void main_menu_paint(FrameRun& run) {
  const UiState& ui = run.ui;
  // Goes to layer 1 instead of the overlay layer, so whatever the other paints put there covers
  // this menu.
  draw_main_menu(run.frame().layers[1], store::theme_palette(), ui.small_menus.main, quick_bar_row_height(),
                 frame_glyph_size(store::font_size()), static_cast<float>(ui.pointer_x),
                 static_cast<float>(ui.pointer_y));
}

void drop_confirm_menu_paint(FrameRun& run) { draw_drop_confirm_menu(run.ui, overlay_canvas(run)); }

void text_menu_paint(FrameRun& run) {
  draw_text_context_menu(run.ui.small_menus.text_area, overlay_canvas(run), static_cast<float>(run.ui.pointer_x),
                         static_cast<float>(run.ui.pointer_y), store::text_wrap());
}

void preview_placement_paint(FrameRun& run) {
  const float w = run.logical_width();
  const float h = run.logical_height();
  const OverlayCanvas c = overlay_canvas(run);
  // The panes are laid out from the same content rectangle that the painter receives, so the two
  // have to be kept in step when either changes.
  draw_preview_placement(run.ui.preview_placement, layout_panes(run.ui, content_rect(run.ui, w, h)),
                         content_rect(run.ui, w, h), c);
}

void follow_menu_paint(FrameRun& run) { draw_follow_menu(run.ui.follow_menu, overlay_canvas(run)); }

void context_menu_paint(FrameRun& run) {
  const UiState& ui = run.ui;
  // Menu rows draw their icons from the window's atlas entries.
  const MenuIconDrawer menu_icon = [&ui](gpu::DrawList& list, const fs::IconKey& key, float x, float y, float) {
    // The drawer's last argument is ignored: the size the menu passes has no effect on the icon.
    draw_row_icon(list, ui.frame.icons, key, x, y);
  };
  draw_context_menu(ui.context_menu, overlay_canvas(run), menu_icon);
}

void editors_lay_out(FrameRun& run) {
  // Both editors are placed from the run's layout, which therefore has to be computed before this
  // step.
  place_inline_rename(run.ui, run.layout, run.fonts);
  prepare_batch_rename_frame(run.ui, run.layout, run.fonts);
  sync_rename_bar_heights(run.ui);
}

void item_rename_editor_paint(FrameRun& run) {
  under_surface_clip(run, run.ui.inline_rename ? &run.ui.inline_rename->editor : nullptr);
}

void batch_rename_editor_paint(FrameRun& run) {
  const UiState& ui = run.ui;
  // A batch rename can be active without a row editor. Both are tested before the dereference, and
  // a null pointer makes the helper draw nothing.
  under_surface_clip(run, ui.batch_rename && ui.batch_rename->row_editor ? &*ui.batch_rename->row_editor : nullptr);
}

}  // namespace quorin::ui
