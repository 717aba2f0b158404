/*
 * Runs plug-in previews through the decode step of the preview code, from request to
 * ImagePreviewResult, with real plug-in processes behind it.
 */
#include <gtest/gtest.h>

#include "plugin_host_fixture.h"
#include "preview/requests/decode_threads.h"

namespace quorin::plugins {
namespace {

using DecodeTest = testing::PluginHostTest;

// The request carries only a path: "HOLIDAY.PIC" must reach the plug-in for "pic". The key comes
// back unchanged, so a result can be matched to its request. A path without an extension yields no
// pixels.
TEST_F(DecodeTest, PluginKindDecodesThroughThePluginOfTheLowerCasedExtension) {
  install("pics", "pic", "frame");
  install("errs", "err", "error");
  const preview::ImagePreviewResult picture = preview::run_plugin_decode(
      {.kind = preview::PreviewKind::Plugin, .path = "/photos/HOLIDAY.PIC", .key = 77, .target_px = 256});
  ASSERT_TRUE(picture.pixels);
  EXPECT_EQ(picture.key, 77u);
  EXPECT_EQ(picture.width, 6u);
  EXPECT_FALSE(picture.locked);
  const preview::ImagePreviewResult error = preview::run_plugin_decode(
      {.kind = preview::PreviewKind::Plugin, .path = "/docs/a.err", .key = 78, .target_px = 256});
  EXPECT_FALSE(error.pixels);
  EXPECT_EQ(error.message, "cannot[31m read thisfile");
  EXPECT_FALSE(preview::run_plugin_decode({.kind = preview::PreviewKind::Plugin, .path = "/no-extension"}).pixels);
}

}  // namespace
}  // namespace quorin::plugins
