#include <algorithm>
#include <memory>

#include <gtest/gtest.h>

#include "fs/tabs/view_mode_switch.h"
#include "preview/requests/preview_keys.h"
#include "support/ui_window_fixture.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/views/gallery/gallery_icon_px.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/pane_view/gallery_view.h"
#include "ui/views/gallery/stage_metrics.h"
#include "ui/views/file_view/pane_layout.h"
#include "ui/views/file_view/shaped_row.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/window/frame/wanted_file_icons.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

constexpr float kWidth = 1200.0F, kHeight = 800.0F;

// A gallery whose current item is a folder: the stage draws it large, so
// its icon is rendered from the theme at the size it is drawn instead of
// the small grid icon being stretched.
class GalleryFolderIcon : public quorin::testing::UiWindowTest {
 protected:
  void SetUp() override {
    dir.mkdir("photos");
    open_window(dir.path().string(), kWidth);
    ui.shared_labels.ellipsis = text::shape_ui_text(fonts, "…", 4096);
    Tab& t = tab();
    ui::switch_view_mode(t, fs::ViewMode::Gallery);
    auto row = std::make_shared<ui::ShapedRow>();
    row->name.layout = std::make_shared<const text::TextLayout>(text::shape_ui_text(fonts, "photos", 4096));
    t.row_cache[0] = std::move(row);
  }

  PaneLayout layout() { return layout_panes(ui, Rect{0, 0, kWidth, kHeight}); }
  Rect stage() {
    const Rect r = layout().rects.front().rect;
    const GalleryPaneArea local = gallery_pane_area(pane(), r.width, r.height);
    const Rect area{r.x + local.area.x, r.y + local.area.y, local.area.width, local.area.height};
    return gallery_split(tab(), area, local.bottom).image;
  }

  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(GalleryFolderIcon, TheStagesFolderIsRenderedAtTheSizeItIsDrawn) {
  const std::vector<WantedFileIcon> wanted = wanted_file_icons(ui, PreviewFrameMemory{}, layout());
  const auto folder = std::ranges::find(wanted, fs::IconKey::folder(), &WantedFileIcon::icon);
  ASSERT_NE(folder, wanted.end()) << "the folder on the stage asks for its large picture";
  // Not smaller than the folder at its largest (under the pointer), and
  // one of the few sizes pictures are kept at.
  const float largest = stage_icon_side(tab(), stage(), StageItem{.folder = true, .hovered = true}, ui_line_height());
  EXPECT_GE(static_cast<float>(folder->px), largest);
  EXPECT_GT(folder->px, 256U) << "a large stage needs more than the usual picture";
  EXPECT_EQ(folder->key, preview::icon_texture_key(fs::IconKey::folder(), folder->px));

  // Once rendered, the stage draws that picture, not the grid's icon.
  ui.preview.image_sizes[folder->key] = {folder->px, folder->px};
  gpu::FrameLayers frame(static_cast<std::uint32_t>(kWidth), static_cast<std::uint32_t>(kHeight));
  draw_gallery_view(view_paint_facts(ui, pane(), WindowPreviewLookup(ui.preview)), frame, 0, pane(), layout().rects.front().rect, 14);
  EXPECT_TRUE(std::ranges::any_of(frame.layers[0].images,
                                  [&](const gpu::ImageInstance& i) { return i.texture_key == folder->key; }));
}

}  // namespace
}  // namespace quorin::ui
