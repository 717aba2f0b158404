/*
 * Follows image results through the state of a window: they are sent into a channel, moved from
 * there to the pending list, and then either uploaded as textures or recorded as failures. The
 * tests check what each step leaves behind in the shared PreviewState, above all that no key stays
 * marked as in flight.
 */
#include <gtest/gtest.h>

#include "fs/locations/path_hash.h"
#include "preview/requests/image_records.h"

namespace quorin::preview {
namespace {

// The buffer length is given apart from the size, so a test can make them disagree: 2 x 3 needs 24
// bytes, and 23 or 25 is wrong.
ImagePreviewResult picture(std::uint64_t key, std::uint32_t w, std::uint32_t h, std::size_t bytes) {
  return ImagePreviewResult{.path = "/p/" + std::to_string(key), .pixels = std::vector<std::uint8_t>(bytes),
                            .width = w, .height = h, .key = key};
}

TEST(PreviewRecords, PendingResultsBecomeTexturesOrFailures) {
  PreviewState state;
  for (std::uint64_t key : {1, 2, 3, 4, 5}) state.image_in_flight.insert(key);
  state.pending_images.push_back(picture(1, 2, 3, 24));
  state.pending_images.push_back(picture(2, 2, 3, 23));  // short buffer
  state.pending_images.push_back(picture(3, 2, 3, 25));  // long buffer
  state.pending_images.push_back(ImagePreviewResult{.path = "/p/4", .message = "   ", .key = 4});
  state.pending_images.push_back(ImagePreviewResult{.path = "/p/5", .message = "Plugin said no", .key = 5});
  std::vector<std::uint64_t> uploaded;
  // The upload callback returns the keys evicted to make room, or no value if it made no texture.
  // The 77 it reports here must come back to the caller.
  const auto evicted = apply_pending_images(
      state, [&](std::uint64_t key, std::uint32_t, std::uint32_t, std::span<const std::uint8_t>) {
        uploaded.push_back(key);
        return std::optional<std::vector<std::uint64_t>>(std::vector<std::uint64_t>{77});
      });
  // Keys 2 and 3 are refused before the callback is reached.
  EXPECT_EQ(uploaded, std::vector<std::uint64_t>{1});
  EXPECT_EQ(evicted, std::vector<std::uint64_t>{77});
  EXPECT_EQ(state.image_sizes.at(1), (ImageSize{2, 3}));
  // A buffer that is not exactly w × h × 4 is failed, not done without a
  // texture.
  for (std::uint64_t key : {2, 3, 4, 5}) EXPECT_TRUE(state.image_failed.contains(key)) << key;
  // Failures clear the mark as well as successes.
  EXPECT_TRUE(state.image_in_flight.empty());
  EXPECT_TRUE(state.pending_images.empty());
  // Only a message with more than white space is kept.
  EXPECT_FALSE(state.image_messages.contains(4));
  EXPECT_EQ(state.image_messages.at(5), "Plugin said no");

  // A later success clears the failure and its message.
  state.pending_images.push_back(picture(5, 1, 1, 4));
  apply_pending_images(state, [](auto...) { return std::optional<std::vector<std::uint64_t>>(std::vector<std::uint64_t>{}); });
  EXPECT_FALSE(state.image_failed.contains(5));
  EXPECT_FALSE(state.image_messages.contains(5));
  // An upload that makes no texture is a failure too.
  state.pending_images.push_back(picture(6, 1, 1, 4));
  apply_pending_images(state, [](auto...) { return std::optional<std::vector<std::uint64_t>>(); });
  EXPECT_TRUE(state.image_failed.contains(6));
}

TEST(PreviewRecords, IntakeKeepsPageCountsAndOrder) {
  PreviewState state;
  std::vector<std::string> unlocked;
  state.image_results->send(ImagePreviewResult{.path = "/d/a.pdf", .key = 1, .page_count = 12});
  state.image_results->send(ImagePreviewResult{.path = "/d/b.png", .key = 2});
  // True means that something was taken; the second call finds the channel drained. The callback
  // gets the path of each result, in the order sent.
  EXPECT_TRUE(take_image_results(state, [&](std::string_view p) { unlocked.emplace_back(p); }));
  EXPECT_FALSE(take_image_results(state));
  EXPECT_EQ(cached_page_count(state, "/d/a.pdf"), 12U);
  EXPECT_EQ(cached_page_count(state, "/d/other.pdf"), std::nullopt);
  // The entry is planted by hand, so only the lookup itself can turn it down.
  state.page_counts[fs::path_hash("/d/b.png")] = PageCount{.path = "/d/b.png", .count = 3};  // a picture has no pages
  EXPECT_EQ(cached_page_count(state, "/d/b.png"), std::nullopt);
  ASSERT_EQ(state.pending_images.size(), 2U);
  EXPECT_EQ(state.pending_images[0].key, 1U);
  EXPECT_EQ(unlocked, (std::vector<std::string>{"/d/a.pdf", "/d/b.png"}));
}

TEST(PreviewRecords, AClosedWindowRefusesLateResults) {
  PreviewState state;
  // This second handle to the channel outlives the state, as that of a running decode would.
  const auto results = state.image_results;
  { PreviewState gone = std::move(state); }
  // The state died with the block above, so the send has to report failure instead of queueing for
  // nobody.
  EXPECT_FALSE(results->send(ImagePreviewResult{.key = 1}));
}

}  // namespace
}  // namespace quorin::preview
