/*
 * Carries out the window-wide steps of a frame, which pass their results to one another through
 * `FrameRun`. The clock step fills `run.step`, which the animation and hint steps read; the size
 * step fills the logical size that the content area, sidebar icons and layers use. Load starters
 * are stored early and used once loads start. Icons need the renderer from
 * `window_ready_renderer`, and merging needs the layers from `window_open_layers`.
 */
#include "ui/window/frame/window_steps.h"

#include <algorithm>
#include <functional>
#include <string_view>

#include "file_clipboard/file_clipboard.h"
#include "fs/devices/device_listing.h"
#include "fs/volumes/volumes_generation.h"
#include "gpu/icon_atlas.h"
#include "store/settings/display_scale.h"
#include "store/settings/look_settings.h"
#include "store/settings/settings_table.h"
#include "store/settings/sidebar_settings.h"
#include "ui/chrome/sidebar/sidebar_frame_steps.h"
#include "ui/chrome/sidebar/sidebar_geometry.h"
#include "ui/kit/paint/frame_times.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/kit/paint/quick_look_hint_time.h"
#include "ui/views/file_view/follow_model_changes.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/overlays/palette/palette_list.h"
#include "ui/overlays/palette/palette_state.h"
#include "ui/window/geometry/content_area.h"
#include "ui/window/frame/folder_peek_step.h"
#include "ui/window/frame/icon_demand.h"
#include "ui/window/walks/tab_loads.h"
#include "ui/window/frame/tab_strip_phase.h"
#include "ui/window/frame/window_animations.h"
#include "ui/window/input/wheel_routing.h"
#include "ui/window/intake/volume_changes.h"

namespace quorin::ui {

namespace {

// The preview hints stop counting once space already previews or both
// hints were shown.
bool quick_look_hint_condition() {
  // False while neither setting is on and at least one hint is still to be shown: with one hint
  // prompted and the other not, the result is false.
  return store::quick_look_space() || store::seer_space() || (store::quick_look_prompted() && store::seer_prompted());
}

// Compares picture keys, not icon keys, so two icons that map to the same picture take one entry.
// The list keeps the order in which pictures were first asked for.
void add_icon(std::vector<gpu::IconPictureKey>& needed, const fs::IconKey& key) {
  const auto picture = gpu::IconPictureKey::of(key);
  if (std::ranges::find(needed, picture) == needed.end()) needed.push_back(picture);
}

}  // namespace

void window_start_clock(FrameRun& run) {
  run.show_fps = store::show_fps();
  record_frame_start(run.ui.frame.times, run.start, run.show_fps);
  run.step = advance_frame_clock(run.ui.frame.previous_start, run.start, store::look_settings().animations);
}

void window_follow_tab_models(FrameRun& run) {
  walk_tabs(run.ui.pane_root, [&](Tab& tab) { follow_model_changes(tab, run.tab_context); });
}

void window_advance(FrameRun& run) {
  // `unsettled` is or-ed, so movement reported by an earlier step is kept, and both animations
  // advance even when the first already reports movement.
  run.unsettled |= animate_window(run.ui, run.step, run.tab_context);
  run.unsettled |= animate_folder_peeks(run.ui, run.step, run.start);
}

void window_commit_wheel_selectors(FrameRun& run) {
  commit_wheel_sort(run.ui);
  commit_wheel_grouping(run.ui);
}

void window_take_load_starters(FrameRun& run) { run.starters = window_load_starters(run.ui); }

void window_take_size(FrameRun& run) {
  // From here on `run.width` and `run.height` are logical sizes; the physical ones stay in their
  // own fields.
  const auto [lw, lh] = store::to_logical_size(run.physical_width, run.physical_height);
  run.width = lw;
  run.height = lh;
  sidebar_rect(*run.ui.sidebar, run.logical_width(), run.logical_height());
}

void window_take_content_area(FrameRun& run) {
  run.area = content_rect(run.ui, run.logical_width(), run.logical_height());
}

void window_close_hidden_section_tabs(FrameRun& run) {
  close_hidden_section_tabs(run.ui, store::sidebar_hidden(), run.tab_context);
}

void window_advance_quick_look_hint(FrameRun& run) {
  advance_quick_look_hint_time(quick_look_hint_time(), run.step.dt, quick_look_hint_condition());
}

void window_reload_storage_locations(FrameRun& run) {
  reload_storage_locations(run.ui, run.tab_context, fs::volumes_generation(), fs::portable_devices_revision());
}

// Uses what `window_take_load_starters` stored, so that step has to come earlier in the frame.
void window_start_loads(FrameRun& run) { start_tab_loads(run.ui, run.starters); }

void window_ready_renderer(FrameRun& run) {
  run.renderer = run.host.ready_renderer();
  // Later steps use `run.renderer` without testing it, so they must not run once `stopped` is set.
  run.stopped = run.renderer == nullptr;
}

void window_place_icons(FrameRun& run) {
  // The same raster size goes to the renderer and to the sync below, so the window's map refers to
  // the pictures requested here.
  const std::uint32_t icon_size = icon_raster_size(store::effective_ui_scale());
  std::vector<gpu::IconPictureKey> needed = needed_icon_keys(run.ui, run.layout);
  for (const fs::IconKey& key : sidebar_icon_keys(*run.ui.sidebar, run.logical_width())) add_icon(needed, key);
  // Path mode shows the icons of its rows and of its header.
  if (const PaletteState* palette = find_palette(run.ui.palette_state); palette != nullptr && palette->path_mode) {
    // The list starts with a default key, so path mode asks for that icon even when it has no
    // rows.
    std::vector<fs::IconKey> keys{fs::IconKey{}};
    for (std::size_t i = 0; i < list_row_count(*palette); ++i) {
      // Rows without a path row give null and are passed over.
      if (const PathRow* row = path_row(*palette, i)) keys.push_back(row->icon);
    }
    for (const fs::IconKey& key : keys) add_icon(needed, key);
  }
  // Pane, sidebar and palette icons go in as one list, in a single request, before the atlas is
  // read.
  run.renderer->ensure_icons(needed, icon_size, store::flat_folder_icons());
  // Without an atlas this step leaves the window's icon map as it was.
  if (const gpu::IconAtlas* atlas = run.renderer->icon_atlas()) {
    gpu::sync_window_icons(*atlas, run.ui.frame.icons, icon_size);
  }
}

void window_note_cut_items(FrameRun& run) {
  // When the clipboard holds no cut, the function is left empty. Calling an empty `std::function`
  // throws, so painters must test it first.
  run.ui.frame.cut_contains = file_clipboard::file_clipboard_is_cut()
                                  ? std::function<bool(std::string_view)>(file_clipboard::file_clipboard_cut_contains)
                                  : std::function<bool(std::string_view)>{};
}

void window_open_layers(FrameRun& run) {
  run.theme = frame_theme();
  run.composing_from = std::chrono::steady_clock::now();
  const UiState& ui = run.ui;
  const std::uint32_t width = run.width;
  const std::uint32_t height = run.height;
  // Truncated labels under the pointer fill the tooltip candidate while
  // they are painted.
  LabelHoverState& hover = label_hover_state();
  hover.pointer_x = static_cast<float>(ui.pointer_x);
  hover.pointer_y = static_cast<float>(ui.pointer_y);
  // The right and bottom borders are outside: at width 800 the pointer is inside at x 799 and
  // outside at 800.
  hover.pointer_inside = ui.pointer_x >= 0 && ui.pointer_y >= 0 && ui.pointer_x < width && ui.pointer_y < height;
  hover.tracking = true;
  // Cleared before any painting, so a label recorded in the last frame cannot remain as the
  // candidate.
  hover.record.reset();
  run.layers.emplace(width, height);
}

void window_merge_layers(FrameRun& run) {
  // The layers must have been opened this frame. They are moved out, and the reset below leaves no
  // moved-from layers behind for a later step to draw into.
  run.drawn = gpu::merge_layers(std::move(*run.layers));
  run.layers.reset();
}

}  // namespace quorin::ui
