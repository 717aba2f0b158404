#include "app/frame/render_frame.h"

#include <algorithm>
#include <variant>
#include <vector>

#include "app/frame/preview_frame.h"
#include "ui/kit/paint/quick_look_hint_time.h"
#include "ui/window/actions/archive_password_browse.h"
#include "ui/overlays/palette/palette_display_step.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_paint.h"
#include "app/frame/quick_bar_frame.h"
#include "ui/window/actions/bookmark_overlays.h"
#include "ui/chrome/sidebar/sidebar_filter.h"
#include "ui/window/drag/drag_auto_scroll.h"
#include "ui/window/drag/quick_bar_item_drag.h"
#include "ui/chrome/quickbar/quick_bar_style.h"
#include "base/clock.h"
#include "base/exit_log.h"
#include "gpu/glyph_raster.h"
#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "fs/rows/row_shaping.h"
#include "store/keys/key_map.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/chrome/sidebar/sidebar_steps.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"
#include "ui/window/frame/sidebar_window_steps.h"
#include "ui/chrome/sidebar/sidebar_hit.h"
#include "fs/tree/dir_tree.h"
#include "ui/window/input/wheel_routing.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/window/frame/refit_pane_columns.h"
#include "ui/overlays/dialogs/confirm_dialog.h"
#include "ui/window/actions/hide_pattern_actions.h"
#include "ui/window/frame/batch_preview_frame.h"
#include "ui/window/input/batch_rename_bar_input.h"
#include "ui/window/frame/focused_name_editor.h"
#include "ui/chrome/panes/file_view_geometry.h"
#include "ui/kit/paint/frame_clock.h"
#include "ui/window/frame/icon_demand.h"
#include "ui/chrome/panes/history_labels_prep.h"
#include "ui/views/panes/pane_header_metrics.h"
#include "ui/views/panes/pane.h"
#include "ui/chrome/panes/shape_visible_rows.h"
#include "ui/views/panes/visible_item_ranges.h"
#include "ui/chrome/panes/resnap_view_levels.h"
#include "ui/chrome/tabs/folder_sizes.h"
#include "ui/window/frame/tab_loads.h"
#include "ui/window/frame/tab_strip_phase.h"
#include "ui/window/frame/terminal_window_steps.h"
#include "ui/overlays/toasts/toast_area.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/toplayer/label_tooltip.h"
#include "ui/overlays/toplayer/top_layer_prep.h"
#include "ui/window/vim/vim_panels_prep.h"
#include "ui/chrome/activity/activity_panel_prep.h"
#include "ui/overlays/toasts/toast_frame.h"
#include "ui/window/frame/window_animations.h"
#include "ui/chrome/transfers/transfer_pill_step.h"
#include "ui/chrome/transfers/transfer_pill_texts.h"
#include "ui/window/frame/frame_walks.h"
#include "app/events/text_input.h"
#include "app/frame/window_gpu.h"
#include "file_clipboard/file_clipboard.h"
#include "app/frame/window_painters.h"
#include "ui/overlays/palette/palette_lifecycle.h"
#include "ui/overlays/palette/palette_paint.h"
#include "app/startup_trace.h"
#include "ui/window/frame/folder_picker_frame.h"

namespace quorin::app {

namespace {

// The benchmark's per-phase accumulators.
constexpr std::size_t kCollectPhase = 0;
constexpr std::size_t kPreparePhase = 1;
constexpr std::size_t kRenderPhase = 2;

gpu::FrameSettings frame_settings(App& app, const AppWindow& w, const ui::FrameTheme& theme) {
  const store::LookSettings look = store::look_settings();
  gpu::FrameSettings s;
  s.scale.ui_scale = store::effective_ui_scale();
  s.scale.roundness = look.roundness;
  s.scale.subpixel_text = look.subpixel_text;
  s.scale.surface_width = w.width;
  s.scale.surface_height = w.height;
  s.glyphs.text_gamma = look.text_gamma;
  s.glyphs.hinting = gpu::hinting_class(look.font_hinting);
  s.glyphs.classic_text_engine = look.classic_text_engine;
  const auto c = gpu::unpack_rgba(theme.bg_chrome);
  s.clear = gpu::ClearColor{c[0], c[1], c[2], 1.0};
  s.faces = &app.fonts.faces();
  return s;
}

// Each shown tab shapes the rows it will show before it is painted, and
// keeps no more shaped rows than what all panes show together allows.
void shape_visible_rows(App& app, AppWindow& w, const ui::PaneLayout& layout) {
  struct Shown {
    ui::Tab* tab;
    ui::VisibleItems rows;
  };
  std::vector<Shown> shown;
  std::size_t total = 0;
  for (const ui::PaneRect& r : layout.rects) {
    ui::Pane* pane = ui::find_pane_cached(w.ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    ui::Tab& tab = ui::active_tab(*pane);
    // The columns view's preview column takes its width before anything is
    // measured against it.
    if (tab.view_mode == fs::ViewMode::Columns) ui::columns_view_update_preview_width(tab, r.rect.width);
    ui::VisibleItems rows = ui::visible_item_ranges(tab, r.rect.width, r.rect.height, 0.0F,
                                                    ui::pane_header_metrics(pane->tab_strip_height));
    total += ui::visible_row_count(rows);
    shown.push_back({&tab, std::move(rows)});
  }
  const std::size_t budget = fs::row_shaping_budget(total);
  for (const Shown& s : shown) fs::set_shaped_row_limit(*s.tab, budget);
  for (const Shown& s : shown) ui::shape_visible_rows(*s.tab, s.rows, app.tab_context);
}

}  // namespace

ui::Rect content_rect(float logical_width, float logical_height) {
  // The panes start below the quick bar, which takes no room while hidden.
  const float bar = ui::quick_bar_height(ui::quick_bar_style(), ui::current_quick_bar_metrics());
  return ui::Rect{2.0f, 2.0f + bar, std::max(logical_width - 4.0f, 0.0f),
                  std::max(std::max(logical_height - 4.0f, 0.0f) - bar, 0.0f)};
}

ui::Rect content_rect(const ui::UiState& ui, float logical_width, float logical_height) {
  const ui::Rect area =
      content_rect(logical_width, ui::transfer_pill_reserve(ui.transfer_pill, logical_width, logical_height));
  return ui::beside_sidebar(area, *ui.sidebar, logical_width);
}

namespace {

// Toasts fade and count down while shown, so a window with toasts keeps
// drawing; a pointer resting on one holds it.
bool step_window_toasts(App& app, AppWindow& w, float width, float height) {
  std::optional<std::pair<float, float>> pointer;
  if (w.ui.pointer_x >= 0 && w.ui.pointer_y >= 0) {
    pointer = std::pair{static_cast<float>(w.ui.pointer_x), static_cast<float>(w.ui.pointer_y)};
  }
  const ui::ToastArea area = ui::toast_area(w.ui.transfer_pill, width, height);
  return ui::step_toasts(w.ui.toasts, app.fonts, base::system_clock(), {area.width, area.height, pointer});
}

// A confirmation opened since the last frame gets its texts shaped before
// it is drawn; the hide-by-pattern dialog counts what a newly typed
// pattern matches.
void shape_window_dialogs(App& app, AppWindow& w) {
  ui::ConfirmDialog& confirm = w.ui.confirm_dialog;
  if (confirm.open || confirm.fade > 0.001F) ui::shape_confirm_dialog(confirm, app.fonts);
  ui::hide_pattern_live_count(w.ui, app.fonts);
}

// The window system gives the rate in millihertz; the choices show whole
// hertz, rounded up.
std::uint32_t display_refresh_hz(const platform::Window& window) {
  const std::uint32_t mhz = window.current_display().refresh_millihertz;
  return mhz / 1000U + (mhz % 1000U != 0 ? 1U : 0U);
}

// The preview hints stop counting once space already previews or both
// hints were shown.
bool quick_look_hint_condition() {
  return store::quick_look_space() || store::seer_space() || (store::quick_look_prompted() && store::seer_prompted());
}

// The palette's open spring and flash, then what it paints: value texts,
// the update notice and its switches' knobs.
bool prepare_window_palette(App& app, AppWindow& w, float width, float height, float dt) {
  if (ui::find_palette(w.ui.palette_state) == nullptr) return false;
  ui::PaletteState& palette = ui::palette_of(w.ui.palette_state);
  bool moving = ui::step_palette_frame(palette, app.fonts, {dt, width, height});
  if (palette.shown) ui::follow_palette_display(palette, app.fonts, display_refresh_hz(*w.window));
  if (palette.shown || palette.open_position > 0.001F) moving |= ui::prepare_palette_paint(palette, app.fonts, dt);
  return moving;
}

}  // namespace

void render_ui_frame(App& app, AppWindow& w) {
  if (!app.gpu || !w.surface || w.size_unusable || w.device_index >= app.gpu->devices.size()) return;
  // A field that went away in some other way (a menu closed by its action,
  // a tab closed) takes the input method with it.
  {
    WindowTextInput input(app, w);
    if (ui::ime_wanted(input.routing()) != w.ui.keyboard.ime_allowed) sync_ime_area(app, w);
  }
  // The clock runs from the first frame, so the first step is 0 and a long
  // pause counts as one 30-Hz step.
  const auto frame_start = std::chrono::steady_clock::now();
  const bool show_fps = store::show_fps();
  ui::record_frame_start(w.ui.frame.times, frame_start, show_fps);
  const ui::FrameStep step =
      ui::advance_frame_clock(w.ui.frame.previous_start, frame_start, store::look_settings().animations);
  bool unsettled = ui::animate_window(w.ui, step, app.tab_context);
  unsettled |= ui::step_tooltip(w.ui.top_layer.tooltip, step.dt);
  // The pill follows the file jobs and keeps drawing while it shows any.
  unsettled |= ui::step_transfer_pill(w.ui.transfer_pill, step);
  ui::refresh_transfer_pill_texts(w.ui.transfer_pill, w.ui.top_layer.transfer_summary, app.fonts, step.dt);
  // Wheel steps over the sort and grouping selectors rebuild their rows
  // once a frame, however many notches arrived.
  ui::commit_wheel_sort(w.ui);
  ui::commit_wheel_grouping(w.ui);
  const ui::LoadStarters starters = ui::window_load_starters(w.ui);
  refresh_window_quick_bar(app, w);
  const auto [lw, lh] = store::to_logical_size(w.width, w.height);
  ui::sidebar_rect(*w.ui.sidebar, static_cast<float>(lw), static_cast<float>(lh));  // records the window width
  // The first frame (dt 0) lands the sidebar at its width for this window;
  // the panes take what it leaves.
  unsettled |= ui::step_sidebar(*w.ui.sidebar, step.dt, store::look_settings().animations && step.dt > 0);
  const ui::Rect area = content_rect(w.ui, static_cast<float>(lw), static_cast<float>(lh));
  unsettled |= ui::step_drag_auto_scroll(w.ui, area, step.dt, w.drag_scroll_hold);
  unsettled |= ui::animate_quick_bar_slides(w.ui, static_cast<float>(lw), step.dt);
  ui::close_hidden_section_tabs(w.ui, store::sidebar_hidden(), app.tab_context);
  ui::take_search_results(w.ui.sidebar->filter, w.ui.name_search, app.fonts);
  unsettled |= ui::prepare_bookmark_overlays(w.ui, app.fonts, step.dt);
  unsettled |= ui::prepare_sidebar_frame(
      w.ui, app.fonts,
      ui::SidebarStepInputs{.tree = fs::dir_tree(),
                            .storage = ui::real_storage_sources(),
                            .storage_stamp = ui::current_storage_rows_stamp(),
                            .follow_folder = store::sidebar_tree_follow(),
                            .show_hidden = store::visibility_mode() != 0,
                            .metrics = ui::current_sidebar_metrics(),
                            .window_width = static_cast<float>(lw),
                            .window_height = static_cast<float>(lh),
                            .dt = step.dt});
  unsettled |= ui::prepare_folder_picker(w.ui, app.fonts, static_cast<float>(lw), static_cast<float>(lh),
                                        step.animation_step);
  // The folder picker's view alone takes input, but the window's panes stay
  // drawn behind the picker's dim.
  const ui::PaneLayout layout = ui::drawn_pane_layout(w.ui, area);
  unsettled |= ui::refit_pane_columns(w.ui, layout);
  ui::follow_view_levels(w.ui.pane_root, w.ui.frame.view_levels_seen);
  unsettled |= ui::prepare_tab_strips(w.ui, layout, lw, step.dt);
  ui::refresh_welcome_pages(w.ui.pane_root, app.tab_context, store::key_map_revision());
  ui::sync_column_breadcrumbs(w.ui.pane_root, app.tab_context);
  ui::settle_file_view_scrolls(window_panes(w.ui), layout);
  shape_visible_rows(app, w, layout);
  // Terminals take their output, fit their panes and shape changed rows;
  // one with more output or input waiting asks for another frame.
  unsettled |= ui::prepare_terminal_panes(w.ui, layout, app.fonts);
  ui::prepare_history_labels(window_panes(w.ui), layout, app.tab_context);
  const bool toasts_shown = step_window_toasts(app, w, static_cast<float>(lw), static_cast<float>(lh));
  unsettled |= ui::prepare_activity_panel(
      w.ui.activity, w.ui.activity_panel_open,
      ui::ActivityTooltip{.tooltip = w.ui.top_layer.tooltip, .pointer_x = static_cast<float>(w.ui.pointer_x)}, app.fonts,
      static_cast<float>(lw), static_cast<float>(lh), step.dt);
  shape_window_dialogs(app, w);
  // A tab that browses into an archive waiting for its password asks for it.
  unsettled |= ui::ask_browsed_archive_password(w.ui, app.fonts);
  unsettled |= prepare_window_palette(app, w, static_cast<float>(lw), static_cast<float>(lh), step.dt);
  // The frame's own texts: the readout, then the vim help and status line.
  ui::prepare_frame_rate(w.ui.top_layer.frame_rate, show_fps, w.ui.frame.times, app.fonts);
  ui::advance_quick_look_hint_time(ui::quick_look_hint_time(), step.dt, quick_look_hint_condition());
  ui::prepare_vim_panels(w.ui, ui::window_vim_focus(w.ui, store::vim_mode()), app.fonts);
  ui::place_inline_rename(w.ui, layout, app.fonts);
  ui::prepare_batch_rename_frame(w.ui, layout, app.fonts);
  ui::sync_rename_bar_heights(w.ui);
  ui::start_tab_loads(w.ui, starters);

  gpu::UiRenderer& renderer = shared_renderer(
      *app.gpu, w.device_index, [&trace = app.trace](std::string_view label) { startup_mark(trace, label); });
  if (auto built = renderer.ensure(w.setup.format); !built) {
    base::exit_log("[gpu] renderer: " + built.error().message);
    return;
  }
  // The icons of every row on screen are placed before composing, so the
  // painters find them in the window's map.
  const std::uint32_t icon_size = ui::icon_raster_size(store::effective_ui_scale());
  std::vector<gpu::IconPictureKey> needed = ui::needed_icon_keys(w.ui, layout);
  for (const fs::IconKey& key : ui::sidebar_icon_keys(*w.ui.sidebar, static_cast<float>(lw))) {
    const auto picture = gpu::IconPictureKey::of(key);
    if (std::ranges::find(needed, picture) == needed.end()) needed.push_back(picture);
  }
  // Path mode shows the icons of its rows and of its header.
  if (const ui::PaletteState* palette = ui::find_palette(w.ui.palette_state); palette != nullptr && palette->path_mode) {
    std::vector<fs::IconKey> keys{fs::IconKey{}};
    for (std::size_t i = 0; i < ui::list_row_count(*palette); ++i) {
      if (const ui::PathRow* row = ui::path_row(*palette, i)) keys.push_back(row->icon);
    }
    for (const fs::IconKey& key : keys) {
      const auto picture = gpu::IconPictureKey::of(key);
      if (std::ranges::find(needed, picture) == needed.end()) needed.push_back(picture);
    }
  }
  renderer.ensure_icons(needed, icon_size, store::flat_folder_icons());
  if (const gpu::IconAtlas* atlas = renderer.icon_atlas()) gpu::sync_window_icons(*atlas, w.ui.frame.icons, icon_size);
  unsettled |= prepare_window_previews(app, w, layout, renderer, step.dt);
  // One look at the clipboard per frame: the painters fade the cut items.
  w.ui.frame.cut_contains = file_clipboard::file_clipboard_is_cut()
                                ? std::function<bool(std::string_view)>(file_clipboard::file_clipboard_cut_contains)
                                : std::function<bool(std::string_view)>{};

  const ui::FrameTheme theme = frame_theme();
  const auto collect_start = std::chrono::steady_clock::now();
  app.bench.add_phase(kPreparePhase, frame_start, collect_start);
  gpu::FrameDrawData frame = ui::collect_frame(w.ui, layout, lw, lh, theme, app.painters);
  // The truncated label under the pointer, as this frame left it, is the
  // tooltip of the next.
  const bool tooltip_changed = ui::take_label_tooltip(w.ui.top_layer.tooltip, ui::label_hover_state().record, app.fonts);
  const auto render_start = std::chrono::steady_clock::now();
  app.bench.add_phase(kCollectPhase, collect_start, render_start);
  // Presenting starts where the renderer hands the frame to the window
  // system; the benchmark times it apart from the drawing before it.
  gpu::WindowTarget target{*w.surface, w.setup.config, w.retry, w.occluded, [&app, render_start] {
                             const auto now = std::chrono::steady_clock::now();
                             app.bench.add_phase(kRenderPhase, render_start, now);
                             app.bench.mark_mid_frame(now);
                           }};
  auto outcome = renderer.render(std::move(frame), frame_settings(app, w, theme), target);
  if (!outcome) {
    base::exit_log("[gpu] frame: " + outcome.error().message);
    return;
  }
  if (show_fps) {
    const auto own_time = std::chrono::steady_clock::now() - frame_start - outcome->surface_wait;
    w.ui.frame.times.cpu_ms =
        std::max(0.0F, std::chrono::duration<float, std::milli>(own_time).count());
  }
  if (outcome->drawn) {
    const auto presented = std::chrono::steady_clock::now();
    w.ui.frame.times.last_frame_at = presented;
    w.ui.frame.times.last_frame_ms = elapsed_ms(frame_start, presented);
  }
  // An idle window sleeps until its next Age text change (or an event);
  // one with something still moving, or whose glyphs were re-rasterised
  // into a fresh atlas, draws again at once.
  w.redraw_at = outcome->next_repaint;
  // Textures dropped to stay within the budget are forgotten by every
  // window at the next drain.
  app.drain.evicted_textures.insert(app.drain.evicted_textures.end(), outcome->evicted_keys.begin(),
                                    outcome->evicted_keys.end());
  if (outcome->atlas_reset) {
    for (auto& other : app.windows) other->window->request_redraw();
  } else if (unsettled || toasts_shown || tooltip_changed) {
    w.window->request_redraw();
  }
}

}  // namespace quorin::app
