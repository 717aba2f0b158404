#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "plugins/tab_media.h"
#include "text/pinned_fonts.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/preview/card_media_paint.h"
#include "ui/views/preview/plugin_failed_label.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/window/walks/tab_media_frame.h"

namespace quorin::ui {
namespace {

// A playback that failed shows the sentence naming its plug-in on the
// card's middle: the frame shapes it once, painters only read it, and a
// change of font or language (or media that opens again) drops it.
TEST(MediaFailure, TheFrameShapesTheSentenceAndTheCardShowsIt) {
  text::FontContext fonts = text::testing::pinned_fonts();
  PreviewFrameMemory memory;
  TabPreviewMemory& kept = memory.tabs[7];
  kept.media = std::make_unique<plugins::TabMedia>();
  kept.media->path = "/d/clip.xyz";
  kept.media->plugin = "Tester";
  kept.media->state = plugins::MediaFailed{.detail = "no codec"};

  shape_media_failures(memory, fonts);
  ASSERT_TRUE(kept.media_failure);
  EXPECT_EQ(kept.media_failure->text, plugin_failed_text("Tester", "no codec"));
  const std::size_t glyphs = kept.media_failure->layout.glyphs.size();
  ASSERT_GT(glyphs, 10U);

  const SharedLabels labels;
  const Rect card{0, 0, 600, 300};
  gpu::DrawList shown;
  draw_card_player(shown, card, &kept, "/d/clip.xyz", false, labels, 14);
  EXPECT_EQ(shown.glyphs.size(), glyphs);
  gpu::DrawList other;
  draw_card_player(other, card, &kept, "/d/other.xyz", false, labels, 14);
  EXPECT_TRUE(other.glyphs.empty()) << "another item's card says nothing of it";

  drop_media_failure_labels(memory);
  EXPECT_FALSE(kept.media_failure);
  shape_media_failures(memory, fonts);
  ASSERT_TRUE(kept.media_failure) << "shaped again on the next frame";
  kept.media->state = plugins::MediaOpening{};
  shape_media_failures(memory, fonts);
  EXPECT_FALSE(kept.media_failure);
}

}  // namespace
}  // namespace quorin::ui
