#include "ui/window/frame/preview_surface.h"

#include <chrono>
#include <vector>

#include "gpu/icon_crop.h"
#include "plugins/texture_releases.h"
#include "preview/requests/image_records.h"
#include "preview/text/text_sheet_records.h"
#include "ui/window/walks/folder_card_requests.h"
#include "ui/window/frame/preview_card_shaping.h"
#include "ui/window/frame/preview_prompts.h"
#include "ui/window/frame/preview_requests.h"
#include "ui/window/frame/sheet_bar_step.h"
#include "ui/window/frame/preview_tab_bodies.h"
#include "ui/window/frame/window_find_bar.h"
#include "ui/window/frame/preview_view_steps.h"
#include "ui/window/frame/wanted_file_icons.h"
#include "ui/window/walks/tab_media_frame.h"
#include "ui/views/file_view/pane_walk.h"
#include "ui/views/preview/preview_waits.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/file_view/gallery_position.h"

namespace quorin::ui {

namespace {

// Rendering an icon takes a while: a few per frame, the rest on the next.
constexpr std::size_t kFileIconsPerFrame = 4;

void keep_evicted(FrameRun& run, const std::vector<std::uint64_t>& evicted) {
  run.evicted_textures.insert(run.evicted_textures.end(), evicted.begin(), evicted.end());
}

// The large file-type icons the panes show become preview textures; an
// icon the theme has no picture for is recorded as failed, so it is not
// asked for again. True when some wait for a later frame.
bool render_file_icons(FrameRun& run) {
  gpu::UiRenderer& renderer = *run.renderer;
  const std::vector<WantedFileIcon> wanted = wanted_file_icons(run.ui, run.preview_memory, run.layout);
  const gpu::SystemIconSource& source = renderer.icon_source();
  std::size_t done = 0;
  for (const WantedFileIcon& icon : wanted) {
    if (done == kFileIconsPerFrame) return true;
    ++done;
    // Rendered at the size asked for (an SVG icon afresh at that size) and
    // cut to its content.
    std::optional<gpu::IconImage> image = source ? source(icon.icon, icon.px) : std::nullopt;
    if (!image || image->width == 0 || image->height == 0) {
      preview::record_image_preview_failure(run.ui.preview, icon.key, std::nullopt);
      continue;
    }
    const gpu::IconImage cropped = gpu::crop_icon_to_content(std::move(*image));
    auto evicted = renderer.upload_preview_texture(icon.key, cropped.width, cropped.height, cropped.pixels);
    if (!evicted) {
      preview::record_image_preview_failure(run.ui.preview, icon.key, std::nullopt);
      continue;
    }
    keep_evicted(run, *evicted);
    preview::record_image_preview(run.ui.preview, icon.key, cropped.width, cropped.height);
  }
  return false;
}

}  // namespace

void previews_lay_out(FrameRun& run) {
  UiState& ui = run.ui;
  PreviewFrameMemory& memory = run.preview_memory;
  const PaneLayout& layout = run.layout;
  gpu::UiRenderer& renderer = *run.renderer;
  bool moving = step_window_media(ui, memory, run.step.dt, std::chrono::steady_clock::now());
  shape_media_failures(memory, run.fonts);
  preview::apply_pending_texts(ui.preview);
  reset_per_file_views(ui, memory);
  request_window_previews(ui, memory, layout);
  learn_thumbnail_sizes(ui, memory, layout);
  // A text the find bar searches reads on while it has a query.
  std::optional<PreviewFind> find;
  if (ui.find_bar && !ui.find_bar->sheet) {
    find = PreviewFind{.pane_id = ui.find_bar->pane_id, .path = ui.find_bar->path, .query = ui.find_bar->query.text};
  }
  continue_shown_texts(ui, memory, layout, find);
  // The card prompts follow the focused item; the find bar is laid out
  // for the window before the text views, and runs again after them when
  // it was asked to.
  WindowFindBar find_bar(ui);
  find_bar.lay_out(run.logical_width(), run.logical_height());
  prepare_preview_prompts(ui, system_archive_facts(), find_bar, run.fonts);
  // Text and sheet cards are painted from what is shaped here, never
  // shaped while painting.
  shape_shown_preview_cards(ui, memory, layout, run.fonts);
  if (find_bar.take_rerun_request()) find_bar.run_find(run.logical_width(), run.logical_height());
  prepare_sheet_selection_bar(ui, memory, run.fonts);
  prepare_preview_tab_bodies(ui, run.fonts);
  request_folder_cards(ui, memory, layout);

  keep_evicted(run, preview::apply_pending_images(
                        ui.preview,
                        [&renderer](std::uint64_t key, std::uint32_t width, std::uint32_t height,
                                    std::span<const std::uint8_t> rgba) -> std::optional<std::vector<std::uint64_t>> {
                          auto dropped = renderer.upload_preview_texture(key, width, height, rgba);
                          if (!dropped) return std::nullopt;
                          return std::move(*dropped);
                        }));
  upload_window_media(memory, [&renderer](std::uint64_t key, std::uint32_t width, std::uint32_t height,
                                          std::span<const std::uint8_t> rgba) {
    return renderer.upload_playback_texture(key, width, height, rgba).has_value();
  });
  renderer.release_playback_textures(plugins::take_texture_releases());
  moving |= render_file_icons(run);
  // The cards' waits and fades follow what each shown tab's item has ready.
  walk_panes(ui.pane_root, [&](Pane& pane) {
    if (pane.tabs.empty()) return;
    Tab& tab = active_tab(pane);
    std::optional<std::string> item = shown_preview_item(ui, tab);
    // An item whose card asks for its password waits for the user, not
    // for a decode: no spinner turns for it.
    const auto& asking = ui.preview_password;
    if (item && asking && asking->path == *item && !asking->verifying) item.reset();
    moving |= step_preview_waits(tab, item, run.previews, run.step.dt);
  });
  // The card toolbar slides out under the pointer.
  for (const PaneRect& r : layout.rects) {
    Pane* pane = find_pane_cached(ui, r.pane_id);
    if (pane == nullptr || pane->tabs.empty()) continue;
    Tab& tab = active_tab(*pane);
    // The card the panel, the preview column, the preview tab or the
    // gallery's stage shows.
    const std::optional<Rect> card = info_panel_rect_in_window(*pane, layout);
    moving |= step_toolbar_reveal(tab, card, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y),
                                  run.step.dt);
  }
  run.unsettled |= moving;
}

}  // namespace quorin::ui
