/*
 * Checks that an image inside an archive is decoded from bytes supplied by the installed archive
 * reader. The test installs a reader that records each request and serves a PNG, an SVG or
 * nothing, then runs decode jobs whose paths are archive locations. The recorded requests show
 * which size limit each kind was given.
 */
#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "preview/requests/archive_item.h"
#include "preview/requests/bounded_read.h"
#include "preview/requests/decode_threads.h"
#include "preview/picture_fixtures.h"

namespace quorin::preview {
namespace {

// Archive members are read whole through the archive browser's reader,
// which is told how much the kind can use.
TEST(ArchiveMemberDecode, MembersAreReadWithTheirKindsCap) {
  // The reader holds a reference to this local, so it has to be uninstalled before the test
  // returns.
  std::vector<std::pair<std::string, std::uint64_t>> asked;
  set_archive_entry_reader([&](const std::string& archive, const std::string& inner, std::uint64_t max_bytes)
                               -> std::optional<std::vector<std::uint8_t>> {
    asked.emplace_back(archive + "|" + inner, max_bytes);
    if (inner == "pics/red.png") return testing::png_of(300, 100, {255, 0, 0, 255});
    if (inner == "draw/blue.svg") {
      return testing::bytes_of(R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="2"/>)");
    }
    return std::nullopt;  // missing, or more than max_bytes
  });
  const auto decode = [](std::string_view inner) {
    const DecodeJob job{.kind = PreviewKind::Image, .path = *fs::archive_location("/a.zip", inner), .key = 5,
                        .target_px = 150};
    return run_image_decode(job);
  };
  const ImagePreviewResult png = decode("pics/red.png");
  ASSERT_TRUE(png.pixels);
  // 300x100 is scaled to fit a target of 150, giving 150x50; the 4x2 SVG below is scaled up to the
  // same width.
  EXPECT_EQ(png.width, 150U);
  EXPECT_EQ(png.height, 50U);
  const ImagePreviewResult svg = decode("draw/blue.svg");
  ASSERT_TRUE(svg.pixels);
  EXPECT_EQ(svg.width, 150U);
  EXPECT_FALSE(decode("huge/zeros.png").pixels);
  set_archive_entry_reader({});
  EXPECT_FALSE(decode("pics/red.png").pixels);  // no reader: nothing to show

  // Three requests for four decodes: the last ran after the reader was removed.
  ASSERT_EQ(asked.size(), 3U);
  EXPECT_EQ(asked[0], (std::pair<std::string, std::uint64_t>{"/a.zip|pics/red.png", kImageByteCap}));
  EXPECT_EQ(asked[1].second, kSvgByteCap);
}

}  // namespace
}  // namespace quorin::preview
