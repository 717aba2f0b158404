/*
 * Checks that overlay lines and tab labels are shaped again only when their text changes. A
 * counting shaper replaces real shaping, so the tests can compare the returned "changed" flag with
 * the number of shapings. State carries over from call to call within a test, so the order of the
 * steps matters.
 */
#include "ui/kit/paint/memory_overlay.h"

#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "text/text_layout.h"
#include "ui/kit/paint/label_text.h"

namespace quorin::ui {
namespace {

// Shapes a text as 7 px a byte and counts the shapings.
struct CountingShaper {
  int calls = 0;
  ui::LabelShaper shaper() {
    // The callable keeps a pointer to this shaper, so the shaper must outlive it.
    return [this](std::string_view text) {
      ++calls;
      auto layout = std::make_shared<text::TextLayout>();
      layout->runs.push_back(text::LayoutRun{.width = 7.0F * static_cast<float>(text.size())});
      return std::shared_ptr<const text::TextLayout>(std::move(layout));
    };
  }
};

TEST(MemoryOverlay, LinesInMiBAndReshapedOnlyWhenTheTextChanges) {
  quorin::testing::EnglishTexts english;
  CountingShaper shaper;
  MemoryFigures figures{.preview_used = 12ULL << 20,
                        .preview_budget = 160ULL << 20,
                        .text_used = (3ULL << 20) + 5,
                        .text_budget = 64ULL << 20,
                        .process_resident = std::nullopt};
  MemoryOverlay overlay;
  EXPECT_TRUE(memory_overlay_rows(overlay, true, figures, shaper.shaper()));
  EXPECT_EQ(overlay.text, "Preview VRAM 12/160 MB\nText Cache 3/64 MB");
  // The widest line sets the width: the first has 22 bytes, the second 18.
  EXPECT_EQ(overlay.width, 7.0F * 22.0F);
  EXPECT_EQ(shaper.calls, 2);

  figures.text_used += 1000;  // the same MiB: nothing to shape
  EXPECT_FALSE(memory_overlay_rows(overlay, true, figures, shaper.shaper()));
  EXPECT_EQ(shaper.calls, 2);

  figures.process_resident = 210ULL << 20;
  EXPECT_TRUE(memory_overlay_rows(overlay, true, figures, shaper.shaper()));
  EXPECT_EQ(overlay.lines.back().text, "Process 210 MB (RSS)");
  EXPECT_EQ(shaper.calls, 3);  // the unchanged lines keep their shapes

  // Hiding reports a change once, while there are lines to remove; a second hidden call has
  // nothing left to change.
  EXPECT_TRUE(memory_overlay_rows(overlay, false, figures, shaper.shaper()));
  EXPECT_TRUE(overlay.lines.empty());
  EXPECT_FALSE(memory_overlay_rows(overlay, false, figures, shaper.shaper()));
}

TEST(LabelText, ShapesOnlyANewTextOrANeverShapedLabel) {
  CountingShaper shaper;
  ui::TabLabel label{.text = "abc", .layout = nullptr};
  // The text is already "abc", but the null layout still forces a shaping.
  EXPECT_TRUE(set_label_text(label, "abc", shaper.shaper()));
  EXPECT_FALSE(set_label_text(label, "abc", shaper.shaper()));
  EXPECT_TRUE(set_label_text(label, "abcd", shaper.shaper()));
  EXPECT_EQ(shaper.calls, 2);
  // The width follows the newest text: 4 bytes * 7 px = 28.
  EXPECT_EQ(label_width(label), 28.0F);
}

}  // namespace
}  // namespace quorin::ui
