#include <gtest/gtest.h>

#include "plugin_host_fixture.h"
#include "preview/requests/file_kinds.h"
#include "preview/requests/frame_requests.h"
#include "preview/requests/preview_keys.h"

namespace quorin::plugins {
namespace {

using PluginPreviewRequests = testing::PluginHostTest;
using preview::PreviewKind;

// A file only a plug-in previews: the panel that shows it asks for its
// pages and thumbnail; grids ask for its thumbnail only when plug-ins are
// allowed this frame.
TEST_F(PluginPreviewRequests, APluginFormatIsAskedForWhereItShows) {
  install("viewer", "vid", "tone");
  const std::string path = "/films/clip.VID";
  ASSERT_TRUE(preview::has_plugin_preview(path));

  std::vector<preview::PreviewRequest> shown;
  const std::vector<std::uint32_t> pages = preview::pages_to_request(preview::PageViewMode::Single, 0, std::nullopt,
                                                                     false, {}, 0.0F, 0.0F);
  preview::request_shown_item(shown, preview::ShownItem{.path = path}, pages);
  ASSERT_EQ(shown.size(), 2U);
  EXPECT_EQ(shown[0].kind, PreviewKind::Plugin);
  EXPECT_EQ(shown[0].key, preview::main_preview_key(path));  // page 0 while the count is unknown
  EXPECT_EQ(shown[0].target_px, preview::kMainViewPx);
  EXPECT_FALSE(shown[0].prefetch);
  EXPECT_EQ(shown[1].key, preview::thumbnail_key(path));
  EXPECT_EQ(shown[1].target_px, preview::kThumbnailPx);

  std::vector<preview::PreviewRequest> grid;
  preview::request_item_previews(grid, path, {}, true, false);
  EXPECT_TRUE(grid.empty()) << "a grid that just scrolled";
  preview::request_item_previews(grid, path, {}, true, true);
  ASSERT_EQ(grid.size(), 2U);
  EXPECT_EQ(grid[0].key, preview::thumbnail_key(path));
  EXPECT_EQ(grid[1].key, preview::main_preview_key(path));
  EXPECT_TRUE(grid[0].prefetch && grid[1].prefetch);
}

}  // namespace
}  // namespace quorin::plugins
