/*
 * Checks that a zoom change scales the scroll offsets of the view it belongs to by new zoom over
 * old, and leaves other views' offsets alone.
 */
#include "ui/views/file_view/tab_view_settings.h"

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/tabs/view_settings.h"
#include "ui/views/file_view/tab_build.h"

namespace quorin::ui {
namespace {

TEST(TabViewSettings, ZoomKeepsTheSameRowsAtTheTop) {
  quorin::testing::EnglishTexts english;
  Tab tab = build_file_tab(TabContext{}, "/d", {});
  tab.list_scroll = 120.0F;
  set_zoom_percent(tab, fs::kDetailsZoomSlot, 200);
  // Doubling the zoom doubles the row heights, so 120 becomes 240.
  EXPECT_EQ(tab.list_scroll, 240.0F);
  set_zoom_percent(tab, fs::kGalleryZoomSlot, 50);
  EXPECT_EQ(tab.list_scroll, 240.0F) << "another view's zoom leaves the list alone";

  tab.view_mode = fs::ViewMode::Columns;
  tab.column_scrolls = {10.0F, 30.0F};
  set_zoom_percent(tab, fs::kColumnsZoomSlot, 50);
  // The columns scroll separately, and halving the zoom halves both offsets.
  EXPECT_EQ(tab.column_scrolls, (std::vector<float>{5.0F, 15.0F}));
}

}  // namespace
}  // namespace quorin::ui
