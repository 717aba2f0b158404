/*
 * Checks the gallery's position and the preview state that hangs on it, using tabs built from
 * made-up entries. gallery_index is the place shown now and gallery_target the place it heads for,
 * both as fractional rows. The frame step brings them together on a whole row and moves the cursor
 * there. Zoom and rotation are restored for the row at gallery_index, while the current item comes
 * from that row in the gallery and from the cursor in Details.
 */
#include "ui/views/file_view/gallery_position.h"

#include <string>

#include <gtest/gtest.h>

#include "ui/views/file_view/view_metrics.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_view_settings.h"

namespace quorin::ui {
namespace {

// Numbering starts at 10 so that names keep two digits and sort in row order: row 0 is i10, row 3
// is i13. This holds for up to 90 items.
Tab gallery_of(int count) {
  std::vector<fs::DirEntry> entries;
  for (int i = 0; i < count; ++i) {
    fs::DirEntry e;
    e.name = "i" + std::to_string(10 + i);
    e.path = "/g/" + e.name;
    entries.push_back(std::move(e));
  }
  Tab tab = build_file_tab(TabContext{}, "/g", std::move(entries));
  tab.view_mode = fs::ViewMode::Gallery;
  return tab;
}

TEST(GalleryPosition, StepsStayWithinTheRows) {
  Tab tab = gallery_of(3);
  // Steps clamp to the first and last row: -1 from 0 stays at 0, and +5 among three rows stops at
  // 2.
  gallery_step(tab, -1);
  EXPECT_EQ(tab.gallery_target, 0.0F);
  gallery_step(tab, 5);
  EXPECT_EQ(tab.gallery_target, 2.0F);
  gallery_step(tab, 1);
  EXPECT_EQ(tab.gallery_target, 2.0F);
  // Setting a target directly keeps the fraction.
  set_gallery_target(tab, 1.4F);
  EXPECT_FLOAT_EQ(tab.gallery_target, 1.4F);
  // The row is the nearest one, held within the list: -0.6 gives 0 and 1.5 goes up to 2.
  tab.gallery_index = -0.6F;
  EXPECT_EQ(gallery_row(tab), 0U);
  tab.gallery_index = 1.5F;
  EXPECT_EQ(gallery_row(tab), 2U);
}

TEST(GalleryPosition, TheFrameStepSettlesOnAWholeRowAndMovesTheCursor) {
  Tab tab = gallery_of(5);
  set_gallery_target(tab, 2.4F);
  bool moving = true;
  // The cap of 200 frames makes a motion that never settles fail the test instead of hanging it.
  for (int frame = 0; frame < 200 && moving; ++frame) moving = step_gallery_frame(tab, 1.0F / 60.0F);
  EXPECT_FALSE(moving);
  EXPECT_EQ(tab.gallery_target, 2.0F);
  EXPECT_EQ(tab.gallery_index, 2.0F);
  EXPECT_EQ(tab.cursor, "/g/i12");

  // Unpinned, 3.4 would settle on row 3 as 2.4 did on 2. The pin holds for one step, which clears
  // it.
  set_gallery_target(tab, 3.4F);
  tab.gallery_target_pinned = true;
  step_gallery_frame(tab, 1.0F);
  EXPECT_FLOAT_EQ(tab.gallery_target, 3.4F);  // a pinned target stays for that frame
  EXPECT_FALSE(tab.gallery_target_pinned);
}

TEST(GalleryPosition, SwitchingToTheGalleryOpensOnTheCursor) {
  Tab tab = gallery_of(5);
  tab.view_mode = fs::ViewMode::Details;
  tab.cursor = "/g/i13";
  // Index and target are both set to the cursor's row, so the gallery opens there without
  // travelling.
  switch_view_mode(tab, fs::ViewMode::Gallery);
  EXPECT_EQ(tab.gallery_target, 3.0F);
  EXPECT_EQ(tab.gallery_index, 3.0F);
}

TEST(GalleryPosition, TheVisibleRangeCoversTheStripAndEightRowsAhead) {
  Tab tab = gallery_of(67);
  tab.gallery_index = 50.0F;
  // The end is exclusive and the reach is 16 rows to each side: 50 - 16 = 34 and 50 + 16 + 1 = 67.
  // From row 0 the left side is cut off, leaving 0 to 17.
  EXPECT_EQ(gallery_visible_range(tab, 1000.0F, 90.0F), (GalleryRange{34, 67}));
  tab.gallery_index = 0.0F;
  EXPECT_EQ(gallery_visible_range(tab, 1000.0F, 90.0F), (GalleryRange{0, 17}));
  EXPECT_EQ(gallery_visible_range(gallery_of(0), 1000.0F, 90.0F), (GalleryRange{0, 0}));
}

TEST(PreviewZoom, StopsAt8ReturnsTo1AndIsRememberedPerItem) {
  Tab tab = gallery_of(2);
  for (int i = 0; i < 11; ++i) zoom_in(tab);
  EXPECT_FLOAT_EQ(tab.zoom, 8.0F);

  // 1.2 is less than one step above 1, so zooming out stops at 1 and also clears the pan.
  tab.zoom = 1.2F;
  tab.preview_pan_x = 5.0F;
  tab.preview_pan_y = -3.0F;
  zoom_out(tab);
  EXPECT_FLOAT_EQ(tab.zoom, 1.0F);
  EXPECT_EQ(tab.preview_pan_x, 0.0F);
  EXPECT_EQ(tab.preview_pan_y, 0.0F);

  zoom_in(tab);  // item 0 at 1.25
  tab.gallery_index = 1.0F;
  // Item 1 has no remembered zoom, so it falls back to 1 instead of inheriting item 0's.
  restore_item_zoom(tab);
  EXPECT_FLOAT_EQ(tab.zoom, 1.0F);
  tab.item_rotations["/g/i11"] = 1.0F;
  restore_item_zoom(tab);
  EXPECT_FLOAT_EQ(tab.preview_rotation, 1.0F);
  tab.gallery_index = 0.0F;
  restore_item_zoom(tab);
  EXPECT_FLOAT_EQ(tab.zoom, 1.25F);
  EXPECT_FLOAT_EQ(tab.preview_rotation, 0.0F);
}

TEST(PreviewZoom, PagesStayWithinTheDocument) {
  Tab tab = gallery_of(1);
  // Pages count from 0, so the last of 4 is 3; a document with 0 pages gives 0, not -1.
  set_preview_page(tab, 9, 4);
  EXPECT_EQ(tab.current_page, 3);
  set_preview_page(tab, 2, 0);
  EXPECT_EQ(tab.current_page, 0);
}

TEST(CurrentItem, ByView) {
  Tab tab = gallery_of(3);
  tab.entries[1].is_folder = true;
  tab.gallery_index = 2.0F;
  EXPECT_EQ(current_entry_index(tab), tab.rows[2].entry);
  EXPECT_EQ(current_item(tab, true).kind, CurrentItem::Kind::None);  // the stage paints its own

  tab.view_mode = fs::ViewMode::Details;
  tab.cursor = tab.entries[tab.rows[1].entry].path;
  EXPECT_EQ(current_item(tab, false).kind, CurrentItem::Kind::None);  // panel hidden
  EXPECT_FALSE(current_item_path(tab));
  tab.preview_hidden = false;
  EXPECT_EQ(current_item_path(tab), tab.cursor);
  {
    fs::DirEntry& entry = tab.entries[tab.rows[1].entry];
    const fs::DirEntry kept = entry;
    entry.is_folder = true;  // a volume of This PC shows as the folder it opens
    entry.volume = fs::VolumeInfo{};
    EXPECT_EQ(current_item(tab, false).kind, CurrentItem::Kind::Folder);
    // The plain folder must be back before the Columns check below, which is not about volumes.
    entry = kept;
  }

  tab.view_mode = fs::ViewMode::Columns;  // a folder in the last column: nothing to preview
  EXPECT_EQ(current_item(tab, false).kind, CurrentItem::Kind::None);
  EXPECT_FALSE(current_item_path(tab));
}

TEST(InfoStrip, AutomaticHeightFollowsTheLineHeight) {
  Tab tab = gallery_of(1);
  EXPECT_NEAR(auto_info_strip_height(22.0F), 206.1F, 1e-3F);
  EXPECT_FLOAT_EQ(effective_info_strip_height(tab), auto_info_strip_height(item_size(tab)));
  // A height set by hand replaces the automatic one, and hiding the strip overrides both.
  tab.info_strip_height = 150.0F;
  EXPECT_EQ(effective_info_strip_height(tab), 150.0F);
  tab.info_strip_hidden = true;
  EXPECT_EQ(effective_info_strip_height(tab), 0.0F);
}

}  // namespace
}  // namespace quorin::ui
