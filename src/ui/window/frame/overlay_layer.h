#pragma once

#include <cstdint>
#include <functional>

#include "gpu/draw_list.h"
#include "store/themes/theme_palette.h"
#include "ui/overlays/menus/context_menu_paint.h"
#include "ui/kit/overlay/overlay_canvas.h"

namespace quorin::ui {

struct UiState;

// A piece of the overlay layer painted by its owner.
using OverlayPiece = std::function<void(const UiState&, const OverlayCanvas&)>;

// The pieces whose painters live with the palette, the pickers, the forms
// and the editors, in the order they are painted. A piece that does not
// exist yet is an empty hook and draws nothing.
struct OverlayHooks {
  // The command palette with its pages, then its pop-overs.
  OverlayPiece palette;
  OverlayPiece scheme_editor;
  OverlayPiece settings_dropdown;
  OverlayPiece scheme_reset_list;
  OverlayPiece visibility_scope_picker;
  OverlayPiece shell_extensions_dropdown;
  OverlayPiece plugins_dropdown;
  OverlayPiece icon_size_popover;
  // Small menus and pop-ups between the dialogs.
  OverlayPiece drop_confirm_menu;
  OverlayPiece text_context_menu;
  OverlayPiece follow_menu;
  OverlayPiece preview_placement;
  OverlayPiece layout_template_dialog;
  OverlayPiece bookmark_form;
  OverlayPiece folder_picker;
  OverlayPiece bookmarks_popup;
  // The floating editors above everything else, each under a clip of the
  // whole surface.
  OverlayPiece item_rename_editor;
  OverlayPiece batch_rename_editor;
};

struct OverlayContext {
  const store::ThemePalette& palette;
  float ui_font_size = 14.0F;
  MenuIconDrawer draw_icon;
  OverlayHooks hooks;
};

// Everything that floats above the panes, into layer 2 of the frame, later
// pieces over earlier ones: the palette and its pop-overs, small menus, the
// dialogs, the pickers and forms, the context menu, and the floating
// editors. Each piece checks its own open state.
void draw_overlay_layer(const UiState& ui, gpu::FrameLayers& layers, std::uint32_t width, std::uint32_t height,
                        std::uint16_t pixel_size, const OverlayContext& context);

}  // namespace quorin::ui
