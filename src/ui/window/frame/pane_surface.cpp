/*
 * Runs the panes' part of a frame as steps that share one FrameRun. The layout steps come first:
 * panes_lay_out stores the layout that the later steps read, and pane_views_lay_out shapes rows,
 * labels and messages so the painters find them ready. The paint steps then fill layer 0 with
 * chrome, scroll bars, footers and splits, and layer 1 with lists, tab notes and footer controls.
 * Steps that still have something moving or waiting set run.unsettled, which is how another frame
 * is asked for.
 */
#include "ui/window/frame/pane_surface.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "base/fatal.h"
#include "ui/views/file_view/row_shaping.h"
#include "gpu/shapes.h"
#include "store/keys/key_map.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/themes/theme_palette.h"
#include "text/shape_text.h"
#include "ui/chrome/footer/pane_footer_frame.h"
#include "ui/chrome/window_panes/file_view_geometry.h"
#include "ui/chrome/window_panes/history_labels_prep.h"
#include "ui/chrome/pane_paint/pane_chrome.h"
#include "ui/chrome/pane_paint/pane_dropdowns.h"
#include "ui/chrome/window_panes/resnap_view_levels.h"
#include "ui/chrome/window_panes/shape_visible_rows.h"
#include "ui/chrome/tabs/tab_note_paint.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/kit/paint/frame_glyph_size.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/pane_view/pane_view_scrollbars.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/pane_view/visible_item_ranges.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/preview/preview_waits.h"
#include "ui/window/frame/folder_picker_frame.h"
#include "ui/chrome/footer/zoom_labels.h"
#include "ui/window/frame/frame_walks.h"
#include "ui/window/frame/item_move_walks.h"
#include "ui/window/frame/pane_fade.h"
#include "ui/window/walks/preview_walks.h"
#include "ui/window/frame/refit_pane_columns.h"
#include "ui/window/frame/tab_note_walk.h"
#include "ui/window/frame/tab_strip_phase.h"
#include "ui/window/frame/terminal_window_steps.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "ui/window/frame/window_sidebar_paint.h"

namespace quorin::ui {

namespace {

constexpr std::size_t kPaneListLayer = 1;

// Each shown tab shapes the rows it will show before it is painted, and
// keeps no more shaped rows than what all panes show together allows.
void shape_shown_rows(FrameRun& run) {
  // Measuring and shaping are separate passes because the row limit depends on the total over all
  // panes. The tab pointers reach into the panes' own tabs, so no tab may be added or removed
  // until the last loop ends.
  struct Shown {
    Tab* tab;
    VisibleItems rows;
  };
  std::vector<Shown> shown;
  std::size_t total = 0;
  for (const PaneRect& r : run.layout.rects) {
    Pane* pane = find_pane_cached(run.ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    Tab& tab = active_tab(*pane);
    // The columns view's preview column takes its width before anything is
    // measured against it.
    if (tab.view_mode == fs::ViewMode::Columns) columns_view_update_preview_width(tab, r.rect.width);
    VisibleItems rows = visible_item_ranges(tab, r.rect.width, r.rect.height, 0.0F,
                                            pane_header_metrics(pane->tab_strip_height));
    // Counted before the ranges are moved into the list. With two panes showing 40 and 25 rows the
    // total is 65, and both tabs get the limit worked out from 65, not from their own share.
    total += visible_row_count(rows);
    shown.push_back({&tab, std::move(rows)});
  }
  const std::size_t budget = ui::row_shaping_budget(total);
  // Each limit is set before any shaping starts, so rows shaped below already fall under this
  // frame's limit.
  for (const Shown& s : shown) ui::set_shaped_row_limit(*s.tab, budget);
  for (const Shown& s : shown) shape_visible_rows(*s.tab, s.rows, run.tab_context);
}

// Compares edges that come from separate float sums, so exact equality would miss real neighbours.
// The bound is strict: 300.0 and 300.4 match, 300.0 and 300.5 do not.
bool near(float a, float b) { return std::abs(a - b) < 0.5f; }

// Uses the overload that takes an error code, so a failed check, such as one refused by the
// system, reads as a missing file instead of throwing in the middle of a frame.
bool file_on_disk(const std::string& path) {
  std::error_code error;
  return std::filesystem::exists(path, error);
}

// Runs `draw` for every pane of the layout that exists and passes `wanted`,
// under a clip of the pane's rect (cut at the window's edges).
template <typename Wanted, typename Draw>
void each_clipped_pane(FrameRun& run, Wanted wanted, Draw draw) {
  gpu::FrameLayers& frame = run.frame();
  // Walks the layout and not the pane tree, so a pane that is not laid out draws no list even if
  // its list is marked open.
  for (const PaneRect& r : run.layout.rects) {
    const Pane* pane = find_pane_cached(run.ui, r.pane_id);
    if (pane == nullptr || !wanted(*pane)) continue;
    push_clip(frame, kPaneListLayer,
              gpu::clip_from_float_rect(frame.surface_width, frame.surface_height, r.rect.x, r.rect.y, r.rect.width,
                                        r.rect.height));
    draw(*pane, r);
    pop_clip(frame, kPaneListLayer);
  }
}

// The canvas writes to the same layer that each_clipped_pane clips. If the two named different
// layers, the lists would no longer be cut at their pane's rect.
DropdownCanvas pane_list_canvas(FrameRun& run) {
  return DropdownCanvas{.list = run.frame().layers[kPaneListLayer],
                        .palette = store::theme_palette(),
                        .icons = &run.ui.frame.icons,
                        .ellipsis = run.ui.shared_labels.ellipsis,
                        .glyph_size = frame_glyph_size(store::font_size())};
}

}  // namespace

void panes_lay_out(FrameRun& run) {
  // The folder picker's view alone takes input, but the window's panes stay
  // drawn behind the picker's dim.
  run.layout = drawn_pane_layout(run.ui, run.area);
  // The layout must be stored before this call, which fits the columns to it. The |= form keeps an
  // earlier step's request for a frame and still runs the call when the flag is already set; a
  // short-circuiting || would skip the work.
  run.unsettled |= refit_pane_columns(run.ui, run.layout);
  follow_view_levels(run.ui.pane_root, run.ui.frame.view_levels_seen);
}

void tab_strips_lay_out(FrameRun& run) {
  run.unsettled |= prepare_tab_strips(run.ui, run.layout, run.width, run.step.dt);
}

void pane_views_lay_out(FrameRun& run) {
  refresh_welcome_pages(run.ui.pane_root, run.tab_context, store::key_map_revision());
  sync_column_breadcrumbs(run.ui.pane_root, run.tab_context);
  settle_file_view_scrolls(window_panes(run.ui), run.layout);
  // Comes after the breadcrumbs are synced and the scrolls settled, because the visible ranges are
  // measured from each tab as it stands at this point.
  shape_shown_rows(run);
  // Items a reflow moved glide from where they were drawn.
  run.unsettled |= sync_item_moves(run.ui.pane_root, run.layout.rects);
  // Has to follow the steps above that may read these flags; a step placed below this line finds
  // them already cleared.
  clear_one_frame_flags(run.ui.pane_root);
  // Terminals take their output, fit their panes and shape changed rows;
  // one with more output or input waiting asks for another frame.
  run.unsettled |= prepare_terminal_panes(run.ui, run.layout, run.fonts);
  shape_tab_notices(run.ui.pane_root, run.fonts);
  // Info panel messages asked for by the last frame's painters.
  walk_tabs(run.ui.pane_root, [&](Tab& tab) { shape_pending_status_message(tab, run.fonts); });
  // Pinned previews look again whether their file is still there.
  fixed_path_preview_states(run.ui.pane_root, run.start, file_on_disk);
  prepare_history_labels(window_panes(run.ui), run.layout, run.tab_context);
  shape_zoom_labels(run.ui.pane_root, run.ui.shared_labels, run.fonts);
}

void panes_paint_chrome(FrameRun& run) {
  gpu::FrameLayers& frame = run.frame();
  const PaneLayout& layout = run.layout;
  const std::uint16_t glyph_size = frame_glyph_size(text::ui_font_size());
  // Panes followed from other windows, and the one a hovered follow button
  // or menu row points at, show the linked badge.
  std::vector<std::uint32_t> badges = run.ui.follow_state.followed_groups;
  if (const auto pointed = run.ui.follow_state.highlight_group) badges.push_back(*pointed);
  // Worked out once before the loop, since the sidebar is the same for each pane. Both locals must
  // live until painting ends, because every pane's context holds a pointer to the sidebar facts.
  const SidebarFrame sidebar_frame_now =
      sidebar_frame(*run.ui.sidebar, current_sidebar_metrics(), run.logical_width(), run.logical_height());
  const SidebarPaintContext sidebar = window_sidebar_paint_context(run.ui, sidebar_frame_now);
  // The fade covers what the callback adds to layer 0, so anything meant to fade with its pane has
  // to be added there, inside this callback.
  paint_each_pane_faded(frame, layout, [&](const PaneRect& r) {
    const Pane* pane = find_pane_cached(run.ui, r.pane_id);
    // The ids were taken from the tree when this frame's layout was made, so a miss means the tree
    // changed between layout and paint. That is treated as a broken invariant, not as a pane to
    // skip.
    if (pane == nullptr) base::fatal("id from layout");
    bool left_joint = false, right_joint = false;
    // A seam touches the pane on the left when its right edge meets the pane's left edge at the
    // same top. For a pane at x 400 and 300 wide, a seam at x 396 that is 4 wide sets left_joint,
    // and one starting at x 700 sets right_joint. The |= keeps a match found by an earlier seam.
    for (const TabStripSeam& s : layout.seams) {
      left_joint |= near(s.rect.x + s.rect.width, r.rect.x) && near(s.rect.y, r.rect.y);
      right_joint |= near(s.rect.x, r.rect.x + r.rect.width) && near(s.rect.y, r.rect.y);
    }
    // The press code tests the strip against the same insets.
    const TabStripInsets insets = pane_strip_insets(layout, r, frame.surface_width);
    const ViewPaintFacts view = view_paint_facts(run.ui, *pane, run.previews);
    draw_pane_chrome(PaneChromeContext{.rect = r,
                                       .surface_width = frame.surface_width,
                                       .surface_height = frame.surface_height,
                                       .pane = *pane,
                                       .palette = store::theme_palette(),
                                       .view = view,
                                       .glyph_size = glyph_size,
                                       .focused = r.pane_id == run.ui.focused_pane_id,
                                       .left_inset = insets.left,
                                       .right_inset = insets.right,
                                       .left_joint = left_joint,
                                       .right_joint = right_joint,
                                       .layout = layout,
                                       .badges = badges,
                                       .sidebar = &sidebar},
                     frame);
  });
  // A panel message the painters asked for is shaped by the next frame's
  // layout: that frame must come even when nothing else moves.
  run.unsettled |= any_tab(run.ui.pane_root, [](const Tab& tab) { return tab.pending_status_text.has_value(); });
}

void panes_paint_scrollbars(FrameRun& run) {
  gpu::FrameLayers& frame = run.frame();
  // A separate pass, so the bars are added after the views of all panes. Each pass fades only its
  // own additions, so what the chrome pass added is not faded a second time here.
  paint_each_pane_faded(frame, run.layout, [&](const PaneRect& r) {
    // Looks in the window's own tree alone; a laid-out pane that is not part of it gets no scroll
    // bars.
    if (const Pane* pane = find_pane(run.ui.pane_root, r.pane_id)) {
      draw_view_scrollbars({run.ui.pointer.capture, run.ui.hovered_scrollbar}, frame.layers[0], *pane, r);
    }
  });
}

void panes_paint_footers(FrameRun& run) {
  const UiState& ui = run.ui;
  gpu::FrameLayers& frame = run.frame();
  paint_each_pane_faded(frame, run.layout, [&](const PaneRect& r) {
    // The rename pointer refers to the state held in the UI and is null while no batch rename is
    // open.
    const FooterWindowFacts window{.labels = ui.shared_labels,
                                   .pointer_x = static_cast<float>(ui.pointer_x),
                                   .pointer_y = static_cast<float>(ui.pointer_y),
                                   .rename = ui.batch_rename ? &*ui.batch_rename : nullptr,
                                   .rename_hover = ui.rename_hover};
    paint_pane_footer(frame, find_pane_cached(ui, r.pane_id), window, r, store::theme_palette());
  });
}

void panes_paint_splits(FrameRun& run) {
  auto& base_layer = run.frame().layers[0];
  for (const SwapGhost& g : run.layout.ghosts) {
    // A ghost this faint would hardly show, so it adds no rects. Above the limit the border's
    // alpha is scaled by the amount: 0.5 draws the outline at half strength.
    if (g.amount <= 0.005f) continue;
    gpu::outline_into(gpu::scale_alpha(run.theme.border, g.amount), base_layer.rects, g.rect.x, g.rect.y,
                      g.rect.width, g.rect.height, 1, 0);
  }
  // Added after the ghosts to the same rect list, so the order of these two loops decides which
  // lies on top where they cross.
  for (const SplitDivider& d : run.layout.dividers) {
    base_layer.rects.push_back(
        gpu::rect_instance(run.theme.bg_chrome, d.rect.x, d.rect.y, d.rect.width, d.rect.height, 0));
  }
}

// Has its own step, apart from the folder lists, so that other layer 1 painting can be placed
// between the two.
void panes_paint_history_lists(FrameRun& run) {
  const DropdownCanvas canvas = pane_list_canvas(run);
  each_clipped_pane(
      run, [](const Pane& p) { return p.history_open; },
      [&](const Pane& p, const PaneRect& r) { draw_history_dropdown(canvas, r.rect, p); });
}

void panes_paint_folder_lists(FrameRun& run) {
  const DropdownCanvas canvas = pane_list_canvas(run);
  each_clipped_pane(
      run, [](const Pane& p) { return p.subfolder_dropdown.has_value(); },
      [&](const Pane& p, const PaneRect& r) { draw_folder_list_dropdown(canvas, p, r.rect.x, r.rect.y); });
}

void panes_paint_tab_notes(FrameRun& run) {
  gpu::FrameLayers& frame = run.frame();
  for (const PaneRect& r : run.layout.rects) {
    const Pane* pane = find_pane_cached(run.ui, r.pane_id);
    if (pane == nullptr || !pane->hovered_tab) continue;
    // Takes the same insets as the chrome step, so the note is placed against the strip as it was
    // drawn. No clip is pushed here, unlike for the lists.
    draw_hovered_tab_note(frame.layers[kPaneListLayer], *pane, r.rect,
                          pane_strip_insets(run.layout, r, frame.surface_width), store::theme_palette(),
                          frame_glyph_size(store::font_size()));
  }
}

// Layer 0 footers are painted in an earlier step; these controls come separately so that they are
// not part of the pane fade.
void panes_paint_footer_controls(FrameRun& run) {
  for (const PaneRect& r : run.layout.rects) {
    paint_pane_footer_controls(run.frame(), find_pane_cached(run.ui, r.pane_id), run.ui.shared_labels, r,
                               store::theme_palette());
  }
}

}  // namespace quorin::ui
