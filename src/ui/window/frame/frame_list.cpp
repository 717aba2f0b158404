/*
 * Fixes the order of the steps that make up a window's frame and runs them, whole or in part. One
 * compile-time table ties each step to its surface and kind; the runner goes through it from the
 * top, handing the same `FrameRun` to each step so that later ones find what earlier ones left.
 * `run_frame` takes every entry, while `paint_frame` builds a `FrameRun` around a window as it
 * stands and takes the Paint entries alone. A step's place in the table is therefore part of its
 * contract.
 */
#include "ui/window/frame/frame_list.h"

#include <array>

#include "base/fatal.h"

#include "ui/window/frame/chrome_surfaces.h"
#include "ui/window/frame/link_rings.h"
#include "ui/window/frame/memory_watch.h"
#include "ui/window/frame/overlay_surfaces.h"
#include "ui/window/frame/pane_surface.h"
#include "ui/window/frame/preview_surface.h"
#include "ui/window/frame/top_layer_surface.h"
#include "ui/window/frame/window_steps.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {

namespace {

// Later paints draw over earlier ones. The enumerators are brought in
// here only, so their short names stay out of the rest of the room.
constexpr auto make_frame_list() {
  using enum FrameSurface;
  using enum SurfaceStep;
  // The kinds are interleaved, not grouped: an Advance step may need what a LayOut step left.
  // Steps that paint through `run.frame()` have to stand after the one that fills `run.layers`,
  // since it dereferences the optional. The last row is a LayOut step behind the paints, so a
  // paint-only run leaves it out. The array's length is deduced, and a new step needs only its
  // row.
  return std::to_array<FrameEntry>({
    {Window, Advance, window_start_clock},
    {Window, Advance, window_follow_tab_models},
    {Window, Advance, window_advance},
    {TransferPill, Advance, transfer_pill_advance},
    {TransferPill, LayOut, transfer_pill_lay_out},
    {Window, LayOut, window_commit_wheel_selectors},
    {Window, LayOut, window_take_load_starters},
    {QuickBar, LayOut, quick_bar_lay_out},
    {Window, LayOut, window_take_size},
    {TopLayer, Advance, top_layer_advance},  // needs the window's size
    {Sidebar, Advance, sidebar_advance},
    {Window, LayOut, window_take_content_area},
    {Drags, Advance, drags_advance},
    {QuickBar, Advance, quick_bar_advance},
    {Window, LayOut, window_close_hidden_section_tabs},
    {Sidebar, LayOut, sidebar_take_search_results},
    {BookmarkOverlays, LayOut, bookmark_overlays_lay_out},
    {Sidebar, LayOut, sidebar_lay_out},
    {Window, LayOut, window_reload_storage_locations},
    {FolderPicker, LayOut, folder_picker_lay_out},
    {Panes, LayOut, panes_lay_out},
    {TabStrips, LayOut, tab_strips_lay_out},
    {Panes, LayOut, pane_views_lay_out},
    {Toasts, Advance, toasts_advance},
    {ActivityPanel, LayOut, activity_panel_lay_out},
    {Dialogs, LayOut, dialogs_lay_out},
    {Palette, LayOut, palette_lay_out},
    {TopLayer, LayOut, top_layer_lay_out_readout},
    {Window, Advance, window_advance_quick_look_hint},
    {TopLayer, LayOut, top_layer_lay_out_vim_panels},
    {Editors, LayOut, editors_lay_out},
    {Window, LayOut, window_start_loads},
    {Window, LayOut, window_ready_renderer},
    {Window, LayOut, window_place_icons},
    {Previews, LayOut, previews_lay_out},
    {Window, LayOut, window_watch_memory},  // once the previews are uploaded
    {Window, LayOut, window_note_cut_items},
    {QuickBar, LayOut, quick_bar_take_enable},
    {Window, Paint, window_open_layers},
    {Panes, Paint, panes_paint_chrome},
    {Panes, Paint, panes_paint_scrollbars},
    {Panes, Paint, panes_paint_footers},
    {Panes, Paint, panes_paint_splits},
    {Sidebar, Paint, sidebar_paint},
    {QuickBar, Paint, quick_bar_paint},
    {Panes, Paint, panes_paint_history_lists},
    {QuickBar, Paint, quick_bar_paint_popups},
    {Panes, Paint, panes_paint_folder_lists},
    {Panes, Paint, panes_paint_tab_notes},
    {Panes, Paint, panes_paint_footer_controls},
    {Panes, Paint, panes_paint_link_rings},
    {Drags, Paint, drags_paint},
    {ActivityPanel, Paint, activity_panel_paint},
    {TopBand, Paint, top_band_paint},
    {Menus, Paint, main_menu_paint},
    {Palette, Paint, palette_paint},
    {Menus, Paint, drop_confirm_menu_paint},
    {Menus, Paint, text_menu_paint},
    {Menus, Paint, follow_menu_paint},
    {Menus, Paint, preview_placement_paint},
    {Dialogs, Paint, confirm_dialog_paint},
    {Dialogs, Paint, archive_password_dialog_paint},
    {Dialogs, Paint, hide_pattern_dialog_paint},
    {Dialogs, Paint, layout_template_dialog_paint},
    {Dialogs, Paint, paste_conflict_dialog_paint},
    {BookmarkOverlays, Paint, bookmark_form_paint},
    {FolderPicker, Paint, folder_picker_paint},
    {BookmarkOverlays, Paint, bookmarks_popup_paint},
    {Menus, Paint, context_menu_paint},
    {Editors, Paint, item_rename_editor_paint},
    {Editors, Paint, batch_rename_editor_paint},
    {TopLayer, Paint, top_layer_paint},
    {Window, Paint, window_merge_layers},
    {TopLayer, LayOut, top_layer_keep_registered_tip},
  });
}

// Has static storage, so the span handed out by `frame_list` stays valid for the whole program.
constexpr auto kFrameList = make_frame_list();

}  // namespace

std::span<const FrameEntry> frame_list() { return kFrameList; }

void run_frame_entries(FrameRun& run, const std::function<bool(const FrameEntry&)>& wanted) {
  for (const FrameEntry& entry : frame_list()) {
    if (!wanted(entry)) continue;
    entry.run(run);
    // The flag is read after an entry has run, so the step that stops the frame is the last one to
    // run. A run handed in with the flag already set would still execute its first wanted entry.
    if (run.stopped) return;
  }
}

void run_frame(FrameRun& run) {
  run_frame_entries(run, [](const FrameEntry&) { return true; });
}

namespace {

// A frame that only paints asks its host for nothing.
class PaintOnlyHost final : public FrameHost {
 public:
  // Reaching either call means that an entry marked Paint does work belonging to another kind of
  // step; ending the program shows that at once.
  std::uint32_t display_refresh_hz() const override { base::fatal("a paint step asked for the display"); }
  gpu::UiRenderer* ready_renderer() override { base::fatal("a paint step asked for the renderer"); }
};

}  // namespace

gpu::FrameDrawData paint_frame(const PaintRequest& request) {
  // `FrameRun` holds references to these locals, so they are declared before it and outlive it.
  // What the steps write into them is dropped on return and does not reach the window's real
  // frames.
  PaintOnlyHost host;
  ui::TabContext tab_context;
  PreviewFrameMemory preview_memory;
  float drag_scroll_hold = 0;
  std::vector<std::uint64_t> evicted;
  bool texture_notice_armed = true;
  FrameRun run{.ui = request.ui,
               .fonts = request.fonts,
               .tab_context = tab_context,
               .host = host,
               .preview_memory = preview_memory,
               .drag_scroll_hold = drag_scroll_hold,
               .evicted_textures = evicted,
               .texture_notice_armed = texture_notice_armed};
  // The steps that would fill these fields are not run here, so the request supplies them. Fields
  // not set keep the defaults of `FrameRun`, among them a null renderer and a physical size of 1 ×
  // 1; a paint step that comes to read another field needs it set here too.
  run.width = request.width;
  run.height = request.height;
  run.layout = request.layout;
  run.quick_bar_enable = request.quick_bar_enable;
  run_frame_entries(run, [](const FrameEntry& e) { return e.step == SurfaceStep::Paint; });
  // Relies on the paint entries having filled `run.drawn`, as there is no check for an empty one.
  return std::move(*run.drawn);
}

}  // namespace quorin::ui
