/*
 * Paints the floating pieces into the overlay layer in a fixed order, so a later call covers an
 * earlier one. Pieces come either as hooks from the context or as direct calls to dialog and menu
 * painters, all sharing one canvas built from the frame's size and the context. The clip stack is
 * shared state too: the palette's pop-overs replace each other's clip, and the editors at the end
 * bring their own.
 */
#include "ui/window/frame/overlay_layer.h"

#include "ui/overlays/dialogs/archive_password_dialog_paint.h"
#include "ui/overlays/dialogs/confirm_dialog_paint.h"
#include "ui/overlays/dialogs/hide_pattern_dialog_paint.h"
#include "ui/overlays/dialogs/paste_conflict_dialog_paint.h"
#include "ui/window/ui_state.h"

namespace quorin::ui {

namespace {

gpu::ClipRect whole_surface(const OverlayCanvas& c) {
  return gpu::ClipRect{0, 0, c.layers.surface_width, c.layers.surface_height};
}

// Calling an empty std::function throws, so an unset hook is skipped here.
void run(const OverlayPiece& piece, const UiState& ui, const OverlayCanvas& c) {
  if (piece) piece(ui, c);
}

// The palette's pieces each start from the whole surface, whatever clip the
// one before left.
void run_palette_piece(const OverlayPiece& piece, const UiState& ui, const OverlayCanvas& c) {
  // Popping before pushing keeps the clip depth the same from piece to piece. This happens for an
  // empty hook as well.
  gpu::pop_clip(c.layers, kOverlayLayer);
  gpu::push_clip(c.layers, kOverlayLayer, whole_surface(c));
  run(piece, ui, c);
}

void run_under_surface_clip(const OverlayPiece& piece, const UiState& ui, const OverlayCanvas& c) {
  if (!piece) return;
  gpu::push_clip(c.layers, kOverlayLayer, whole_surface(c));
  piece(ui, c);
  gpu::pop_clip(c.layers, kOverlayLayer);
}

}  // namespace

void draw_overlay_layer(const UiState& ui, gpu::FrameLayers& layers, std::uint32_t width, std::uint32_t height,
                        std::uint16_t pixel_size, const OverlayContext& ctx) {
  const OverlayCanvas c{.layers = layers,
                        .width = static_cast<float>(width),
                        .height = static_cast<float>(height),
                        .palette = ctx.palette,
                        .pixel_size = pixel_size,
                        .ui_font_size = ctx.ui_font_size};
  const OverlayHooks& h = ctx.hooks;

  run(h.palette, ui, c);
  for (const OverlayPiece* piece : {&h.scheme_editor, &h.settings_dropdown, &h.scheme_reset_list,
                                    &h.visibility_scope_picker, &h.shell_extensions_dropdown, &h.plugins_dropdown,
                                    &h.icon_size_popover}) {
    run_palette_piece(*piece, ui, c);
  }
  // Takes off the clip pushed for the last pop-over, so the menus and dialogs below do not inherit
  // it.
  gpu::pop_clip(layers, kOverlayLayer);

  run(h.drop_confirm_menu, ui, c);
  run(h.text_context_menu, ui, c);
  draw_confirm_dialog(ui.confirm_dialog, c);
  run(h.follow_menu, ui, c);
  run(h.preview_placement, ui, c);
  draw_archive_password_dialog(ui.archive_password_dialog, c);
  draw_hide_pattern_dialog(ui.hide_pattern_dialog, c);
  run(h.layout_template_dialog, ui, c);
  draw_paste_conflict_dialog(ui.paste_conflict_dialog, c);
  run(h.bookmark_form, ui, c);
  run(h.folder_picker, ui, c);
  run(h.bookmarks_popup, ui, c);
  draw_context_menu(ui.context_menu, c, ctx.draw_icon);
  run_under_surface_clip(h.item_rename_editor, ui, c);
  run_under_surface_clip(h.batch_rename_editor, ui, c);
}

}  // namespace quorin::ui
