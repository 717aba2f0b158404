/*
 * Drives rubber bands, drag auto-scroll and drop targets in the gallery and columns views of one
 * pane. Each test first puts the tab into a view, then asks the same geometry helpers as the
 * window for the strip or the column rows, and aims its band or pointer at what they return. Band
 * rectangles are relative to the pane, while pointer and drop positions are in window coordinates,
 * so at() is added to those. The geometry is read after the view is switched, since it is worked
 * out from the tab as it stands.
 */
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/column_view.h"
#include "fs/tabs/view_mode_switch.h"
#include "store/settings/look_settings.h"
#include "support/ui_window_fixture.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/columns/columns_view_press.h"
#include "ui/window/drag/drag_auto_scroll.h"
#include "ui/window/drag/drop_target.h"
#include "ui/window/drag/rubber_band.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/window/input/pane_press.h"
#include "ui/views/file_view/pane_tree.h"
#include "ui/views/file_view/preview_panel_split.h"
#include "ui/window/state/ui_state.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/file_view/column_layout.h"

namespace quorin::ui {
namespace {

// A window on a folder of 3 subfolders and 60 files, shown in the gallery
// or the columns view: rubber bands, auto-scroll and drop targets there.
class ViewBand : public quorin::testing::UiWindowTest {
 protected:
  // Numbering from 100 keeps three digits in every name, f100 to f159, so order by name is order
  // by number. The 63 entries also make a column longer than the pane, without which it could not
  // scroll.
  ViewBand() {
    for (int i = 0; i < 3; ++i) dir.mkdir("a/d" + std::to_string(i));
    for (int i = 0; i < 60; ++i) dir.write("a/f" + std::to_string(100 + i), "x");
    open_window((dir.path() / "a").string(), 1000.0F);
  }

  Rect at() { return *pane_rect_of(layout_panes(ui, content), pane().id); }
  // The strip's rectangle is relative to the pane: callers add at() to reach a window position.
  Rect strip() {
    const GalleryPaneArea area = gallery_pane_area(pane(), at().width, at().height);
    return gallery_split(tab(), area.area, area.bottom).strip;
  }
  // Takes the tab strip, the footer and the preview panel off the pane before the columns are
  // placed, so the result holds only as long as none of these changes.
  ColumnsBand columns() {
    const ToolbarHeight footer = pane_toolbar_height(pane().toolbar_reveal, pane().rename_bar_height);
    const ListArea list =
        split_preview_panel(tab(), pane_header_metrics(pane().tab_strip_height), at().width, at().height, footer.band)
            .list;
    return columns_band(pane(), list);
  }
  // The columns view as a frame leaves it: the column stack and its lists built.
  void show_columns() {
    ui::switch_view_mode(tab(), fs::ViewMode::Columns);
    ui::sync_column_stack(tab());
    fs::rebuild_column_lists(tab());
  }
  std::vector<std::string> names(const std::vector<std::string>& paths) {
    std::vector<std::string> out;
    for (const std::string& p : paths) out.push_back(std::filesystem::path(p).filename().string());
    return out;
  }

  Rect content{0, 0, 1000, 700};
};

TEST_F(ViewBand, AGalleryBandSelectsTheStripThumbnailsItMeetsAndNothingOffTheStrip) {
  ui::switch_view_mode(tab(), fs::ViewMode::Gallery);
  // Index and target are set together so that the strip rests on the first item instead of gliding
  // towards it.
  tab().gallery_index = tab().gallery_target = 0;
  const Rect s = strip();
  // Reaches 5 pixels beyond the strip on each side, so thumbnails at its very edge are met too.
  const Rect whole{s.x - 5, s.y - 5, s.width + 10, s.height + 10};
  const std::vector<std::size_t> all = band_rows(pane(), at().width, at().height, whole);
  ASSERT_FALSE(all.empty());
  EXPECT_EQ(all.front(), 0U);
  // The left half of the strip holds fewer thumbnails, the first among them.
  const std::vector<std::size_t> half =
      band_rows(pane(), at().width, at().height, Rect{s.x, s.y, s.width / 2, s.height});
  EXPECT_FALSE(half.empty());
  EXPECT_LT(half.size(), all.size());
  // Above the strip, on the stage, nothing.
  EXPECT_TRUE(band_rows(pane(), at().width, at().height, Rect{s.x, s.y - 60, s.width, 40}).empty());
}

TEST_F(ViewBand, AColumnsBandSelectsTheRowsOfTheColumnItCrosses) {
  show_columns();
  ASSERT_FALSE(tab().column_rows.empty());
  const ColumnsBand band = columns();
  const ui::ListLayout list = ui::column_list_layout(tab(), 0);
  // The band runs from 2 pixels inside row 1 to 2 pixels inside row 2: it touches both, but
  // neither row 0 nor row 3. Barely meeting a row is thus enough to select it.
  const float y0 = band.top + list.row_y(1) + 2;
  const float y1 = band.top + list.row_y(2) + 2;
  const std::vector<std::string> got = names(band_paths(pane(), at().width, at().height, Rect{20, y0, 40, y1 - y0}));
  // A column's rows hold indices into the tab's entries, so a name takes two lookups.
  const auto name_of = [&](std::size_t row) { return tab().entries[tab().column_rows[0][row]].name; };
  EXPECT_EQ(got, (std::vector<std::string>{name_of(1), name_of(2)}));
  // Right of the last column, nothing.
  const float right = columns_view_column_left(tab(), tab().column_rows.size()) + 5;
  EXPECT_TRUE(band_paths(pane(), at().width, at().height, Rect{right, y0, 10, y1 - y0}).empty());
}

TEST_F(ViewBand, ADraggedFileScrollsTheColumnUnderItAndRunsTheGalleryStripOn) {
  // Auto-scroll is for a drag under way, so the capture names this pane and is marked as started.
  ui.pointer.companions.dragged_paths = {(dir.path() / "a/f100").string()};
  ui.pointer.capture = capture::FileDrag{.pane_id = pane().id, .started = true};
  float hold = 0;

  show_columns();
  const ColumnsBand band = columns();
  ui.pointer_x = at().x + 60;
  // Two pixels above the lower end of the column's list, close enough to the edge to scroll it
  // down.
  ui.pointer_y = at().y + band.height - band.bottom - 2;
  EXPECT_TRUE(step_drag_auto_scroll(ui, content, 0.25F, hold));
  ASSERT_FALSE(tab().column_scrolls.empty());
  EXPECT_GT(tab().column_scrolls[0], 0.0F);

  ui::switch_view_mode(tab(), fs::ViewMode::Gallery);
  tab().gallery_index = tab().gallery_target = 0;
  const Rect s = strip();
  ui.pointer_x = at().x + s.x + s.width - 2;
  ui.pointer_y = at().y + s.y + s.height / 2;
  // The hold value is carried from call to call; going back to 0 lets the gallery step start as
  // the columns step did.
  hold = 0;
  EXPECT_TRUE(step_drag_auto_scroll(ui, content, 0.25F, hold));
  EXPECT_GT(tab().gallery_index, 0.0F);
  EXPECT_TRUE(tab().gallery_target_pinned);
}

TEST_F(ViewBand, AFolderThumbnailOrColumnRowIsADropTarget) {
  const PaneArea area{content, 1000, 700};
  // The dragged item comes from a folder outside the window's own, so no folder shown here is the
  // one it already lies in.
  const std::vector<std::string> dragged = {"/elsewhere/x"};
  const DragSource source = OtherProgramSource{.folders = {"/elsewhere"}};

  show_columns();
  const ColumnsBand band = columns();
  const ui::ListLayout list = ui::column_list_layout(tab(), 0);
  // Folders sort first: row 0 is a folder.
  const auto target = drop_target_at(ui, source, dragged, area, at().x + 60, at().y + band.top + list.row_y(0) + 3);
  ASSERT_TRUE(target);
  EXPECT_EQ(target->place.kind, DropPlaceKind::ColumnsItem);
  EXPECT_EQ(std::filesystem::path(target->folder).filename(), "d0");

  ui::switch_view_mode(tab(), fs::ViewMode::Gallery);
  tab().gallery_index = tab().gallery_target = 0;
  const Rect s = strip();
  // The centre of item 0 with the strip at rest on it; the point is relative to the pane, like the
  // strip it is worked out from.
  const StripPoint c = strip_item_center(s, false, 0, 0, store::font_size());
  const auto on_thumb = drop_target_at(ui, source, dragged, area, at().x + c.x, at().y + c.y);
  ASSERT_TRUE(on_thumb);
  EXPECT_EQ(on_thumb->place.kind, DropPlaceKind::GalleryItem);
}

}  // namespace
}  // namespace quorin::ui
