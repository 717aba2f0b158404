/*
 * Builds the set of callbacks that draw the parts of a window's frame, and picks the few theme
 * values composition itself uses. The painters are thin adapters: they take what a ui drawing
 * function needs from the window state they are handed and from the store, then call it with the
 * frame's layers. They capture nothing, so one set can serve whichever window's state is passed
 * in. The overlays and pane_overlays painters go a level deeper and pass hooks of their own,
 * through which the drawing code calls back for single pop-ups, editors and controls.
 */
#include "app/frame/window_painters.h"

#include <utility>

#include "app/frame/quick_bar_frame.h"
#include "ui/window/drag/drag_feedback.h"
#include "ui/window/drag/drop_confirm_paint.h"

#include "store/settings/look_settings.h"
#include "store/themes/theme_palette.h"
#include "ui/overlays/bookmarks/bookmark_form_paint.h"
#include "ui/overlays/bookmarks/bookmarks_popup_paint.h"
#include "ui/chrome/activity/activity_panel_paint.h"
#include "ui/views/details/age_text.h"
#include "text/shape_text.h"
#include "ui/kit/fields/inline_editor.h"
#include "ui/chrome/footer/pane_footer_frame.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/kit/paint/row_icon_paint.h"
#include "ui/window/frame/overlay_layer.h"
#include "ui/overlays/palette/palette_paint.h"
#include "ui/chrome/panes/pane_chrome.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/window/frame/pane_overlays.h"
#include "ui/window/frame/folder_picker_window_paint.h"
#include "ui/views/panes/pane_tree.h"
#include "ui/views/paint/pane_view_scrollbars.h"
#include "ui/overlays/toplayer/top_layer_paint.h"
#include "ui/kit/scrollbars/view_scrollbars.h"
#include "ui/window/frame/top_layer_frame.h"
#include "ui/chrome/topband/top_band_paint.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "ui/overlays/menus/main_menu_paint.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/window/frame/window_sidebar_paint.h"

namespace quorin::app {

ui::FramePainters window_painters() {
  // Palette and font size are asked for inside the painters, when one runs, and not here, so the
  // set holds no theme values of its own.
  ui::FramePainters painters;
  painters.pane_chrome = [](const ui::PaneChromeArgs& a) {
    // Kept in a local that lives until the drawing call below returns, so the context may safely
    // refer to it.
    const ui::ViewPaintFacts view = ui::view_paint_facts(a.ui, a.pane);
    const ui::PaneChromeContext ctx{.rect = a.rect,
                                    .surface_width = a.surface_width,
                                    .surface_height = a.surface_height,
                                    .pane = a.pane,
                                    .palette = store::theme_palette(),
                                    .view = view,
                                    .glyph_size = a.glyph_size,
                                    .focused = a.focused,
                                    .left_inset = a.left_inset,
                                    .right_inset = a.right_inset,
                                    .left_joint = a.left_joint,
                                    .right_joint = a.right_joint,
                                    .layout = a.layout,
                                    .badges = a.badges};
    ui::draw_pane_chrome(ctx, a.layers);
  };
  painters.pane_footer = [](gpu::FrameLayers& layers, const ui::UiState& ui, const ui::PaneRect& r) {
    // rename points into the batch rename held by the window state, or is null when there is none,
    // so these facts hold only while that state is unchanged and are made anew on each call.
    const ui::FooterWindowFacts window{.labels = ui.shared_labels,
                                       .pointer_x = static_cast<float>(ui.pointer_x),
                                       .pointer_y = static_cast<float>(ui.pointer_y),
                                       .rename = ui.batch_rename ? &*ui.batch_rename : nullptr,
                                       .rename_hover = ui.rename_hover};
    ui::paint_pane_footer(layers, ui::find_pane_cached(ui, r.pane_id), window, r, store::theme_palette());
  };
  painters.pane_overlays = [](gpu::FrameLayers& layers, const ui::UiState& ui, const ui::PaneLayout& layout) {
    // The quick bar's pop-ups and the footer's controls go in as hooks, which leaves their place
    // in the drawing order to draw_pane_overlays. Both hooks draw from the layers and state they
    // are called with, not from those of this painter.
    const ui::PaneOverlayContext ctx{.palette = store::theme_palette(),
                                     .glyph_size = ui::frame_glyph_size(store::font_size()),
                                     .hooks = {.quick_bar = [](gpu::FrameLayers& l, const ui::UiState& u) {
                                                 // Takes its context and width the same way as the
                                                 // quick_bar painter, so the bar and its pop-ups work
                                                 // from the same values.
                                                 ui::draw_quick_bar_popups(
                                                     l, u.quick_bar, quick_bar_paint_context(u, static_cast<float>(l.surface_width)));
                                               },
                                               .pane_footer = [](gpu::FrameLayers& l, const ui::UiState& u,
                                                                 const ui::PaneRect& r) {
                                                 ui::paint_pane_footer_controls(l, ui::find_pane_cached(u, r.pane_id), u.shared_labels, r,
                                                                                store::theme_palette());
                                               }}};
    ui::draw_pane_overlays(ui, layers, layout, ctx);
  };
  painters.sidebar = [](gpu::FrameLayers& layers, const ui::UiState& ui) { ui::paint_window_sidebar(layers, ui); };
  painters.quick_bar = [](gpu::FrameLayers& layers, const ui::UiState& ui) {
    ui::draw_quick_bar(layers, ui.quick_bar, quick_bar_paint_context(ui, static_cast<float>(layers.surface_width)));
  };
  // The activity panel, then the top band's buttons and the main menu are
  // the last of the drag feedback layer's work.
  painters.drag_feedback = [](gpu::FrameLayers& layers, const ui::UiState& ui, const ui::PaneLayout& layout) {
    // Drag feedback and the main menu both go to layer 1, this call first and the menu last, so
    // moving either one changes their order within that layer.
    ui::draw_drag_feedback(layers.layers[1], ui, layout, layers.surface_width, layers.surface_height,
                           store::theme_palette(), ui::frame_glyph_size(store::font_size()));
    ui::draw_activity_panel(layers, ui.activity, ui.activity_panel_open, store::theme_palette(), static_cast<float>(layers.surface_width),
                            static_cast<float>(layers.surface_height), ui::frame_glyph_size(store::font_size()));
    // ui.sidebar has to be set by now, because its open state is read straight through the
    // pointer. The pointer position stored here is used again for the main menu, so band and menu
    // work from the same point.
    const ui::TopBandControls controls{.pointer_x = static_cast<float>(ui.pointer_x),
                                       .pointer_y = static_cast<float>(ui.pointer_y),
                                       .main_menu_open = ui.small_menus.main.open,
                                       .sidebar_open = ui.sidebar->focus.open,
                                       .activity_open = ui.activity_panel_open};
    ui::draw_top_band_controls(layers, controls, store::theme_palette(), static_cast<float>(layers.surface_width),
                               ui::quick_bar_row_height());
    ui::draw_main_menu(layers.layers[1], store::theme_palette(), ui.small_menus.main, ui::quick_bar_row_height(),
                       ui::frame_glyph_size(store::font_size()), controls.pointer_x, controls.pointer_y);
  };
  painters.pane_scrollbars = [](gpu::FrameLayers& layers, const ui::UiState& ui, const ui::PaneRect& r) {
    // A rectangle whose pane id is not found in the tree gets no scrollbars.
    if (const ui::Pane* pane = ui::find_pane(ui.pane_root, r.pane_id)) {
      ui::draw_view_scrollbars({ui.pointer.capture, ui.hovered_scrollbar}, layers.layers[0], *pane, r);
    }
  };
  painters.overlays = [](gpu::FrameLayers& layers, const ui::UiState& ui) {
    // Read once, so the context's font size and the glyph size derived from it belong together.
    const float font_size = store::font_size();
    ui::OverlayHooks hooks;
    hooks.bookmark_form = [](const ui::UiState& state, const ui::OverlayCanvas& c) {
      ui::draw_bookmark_form(state.bookmark_form, c);
    };
    hooks.bookmarks_popup = [](const ui::UiState& state, const ui::OverlayCanvas& c) {
      ui::draw_bookmarks_popup(state.bookmarks_popup, state.frame.icons, c);
    };
    hooks.folder_picker = ui::draw_folder_picker;
    hooks.item_rename_editor = [](const ui::UiState& state, const ui::OverlayCanvas& c) {
      if (state.inline_rename) {
        ui::draw_inline_editor(c.layers.layers[ui::kOverlayLayer], state.inline_rename->editor, c.palette);
      }
    };
    hooks.batch_rename_editor = [](const ui::UiState& state, const ui::OverlayCanvas& c) {
      // A batch rename can be present with no row editor, so both are tested, in this order,
      // before the editor is read.
      if (state.batch_rename && state.batch_rename->row_editor) {
        ui::draw_inline_editor(c.layers.layers[ui::kOverlayLayer], *state.batch_rename->row_editor, c.palette);
      }
    };
    hooks.drop_confirm_menu = ui::draw_drop_confirm_menu;
    // Menu rows draw their icons from the window's atlas entries.
    const ui::MenuIconDrawer menu_icon = [&ui](gpu::DrawList& list, const fs::IconKey& key, float x, float y, float) {
      ui::draw_row_icon(list, ui.frame.icons, key, x, y);
    };
    // The palette, then the choice pop-up of its settings rows.
    hooks.palette = [](const ui::UiState& state, const ui::OverlayCanvas& c) {
      // No palette found means nothing is drawn; the settings_dropdown hook makes the same test,
      // so its pop-up does not show without the palette.
      if (const ui::PaletteState* palette = ui::find_palette(state.palette_state)) {
        const ui::PalettePaintContext paint{.palette = c.palette, .icons = &state.frame.icons,
                                            .ellipsis = palette->values.ellipsis};
        ui::draw_palette(*palette, c.list(), static_cast<std::uint32_t>(c.width),
                         static_cast<std::uint32_t>(c.height), paint);
      }
    };
    hooks.settings_dropdown = [](const ui::UiState& state, const ui::OverlayCanvas& c) {
      if (const ui::PaletteState* palette = ui::find_palette(state.palette_state)) {
        ui::draw_palette_choice_popup(*palette, c.list(), static_cast<std::uint32_t>(c.width),
                                      static_cast<std::uint32_t>(c.height), c.pixel_size);
      }
    };
    // The hooks are moved into the context here, so each has to be set above this line; one set
    // later would not reach the drawing call.
    const ui::OverlayContext ctx{
        .palette = store::theme_palette(), .ui_font_size = font_size, .draw_icon = menu_icon, .hooks = std::move(hooks)};
    ui::draw_overlay_layer(ui, layers, layers.surface_width, layers.surface_height, ui::frame_glyph_size(font_size),
                           ctx);
  };
  painters.top_layer = [](gpu::FrameLayers& layers, const ui::UiState& ui) {
    ui::draw_top_layer(layers, ui, store::theme_palette(), ui::frame_glyph_size(store::font_size()));
  };
  return painters;
}

ui::FrameTheme frame_theme() {
  // Read at each call, so a caller sees a change of theme only by asking again.
  const store::ThemePalette& p = store::theme_palette();
  return ui::FrameTheme{.border = p[store::PaletteEntry::border],
                        .bg_chrome = p[store::PaletteEntry::bg_chrome],
                        .accent = p[store::PaletteEntry::accent],
                        .light = p.is_light};
}

}  // namespace quorin::app
