/*
 * Draws the bookmark form and the bookmarks popup into a frame in memory and tells from the
 * painted rectangles when a scroll bar appears. Each case refills the shared bookmark store, opens
 * the overlay and draws it through paint(); bars_at() then picks the bars out of the overlay layer
 * by position and width. The store and the label hover state outlive a test, so the fixture resets
 * both before and after.
 */
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "gpu/instances.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/bookmarks/bookmark_form_paint.h"
#include "ui/bookmarks/bookmarks_popup_paint.h"
#include "ui/frame/label_hover.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kW = 1000, kH = 800;

class BookmarkOverlaysPaint : public ::testing::Test {
 protected:
  BookmarkOverlaysPaint() {
    store::reset_all_settings_for_tests();
    store::replace_bookmark_store({});
    label_hover_state() = {};
  }
  ~BookmarkOverlaysPaint() override {
    store::replace_bookmark_store({});
    label_hover_state() = {};
  }
  // The heights of the rectangles of `width` whose left edge is at `x`.
  static std::vector<float> bars_at(const gpu::FrameLayers& frame, float x, float width) {
    std::vector<float> out;
    // Matching is by exact float equality, so the caller's sum for `x` must give the painter's
    // very value; a bar half a pixel off is left out. Heights keep the order of the layer's
    // rectangles.
    for (const gpu::RectInstance& r : frame.layers[kOverlayLayer].rects) {
      if (r.x == x && r.width == width) out.push_back(r.height);
    }
    return out;
  }
  template <class Draw>
  gpu::FrameLayers paint(Draw draw) {
    gpu::FrameLayers frame(kW, kH);
    const OverlayCanvas c{.layers = frame, .width = kW, .height = kH, .palette = store::theme_palette(),
                          .pixel_size = 14, .ui_font_size = 14};
    draw(c);
    return frame;
  }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(BookmarkOverlaysPaint, FormShowsAThumbOnlyBeyondSixRows) {
  struct Case {
    int folders;
    std::vector<float> thumbs;
  };
  for (const Case& c : std::vector<Case>{{4, {}}, {10, {69}}}) {
    store::replace_bookmark_store({});
    for (int i = 0; i < c.folders; ++i) store::create_bookmark_folder(*store::lock_bookmark_store(), "F", std::nullopt);
    BookmarkForm form;
    ASSERT_TRUE(open_bookmark_form(form, fonts, "/srv/x", Rect{40, 40, 20, 20}));
    // Nothing here steps the opening, so progress is set by hand before the rectangle is taken and
    // the form drawn.
    form.progress = 1;
    const Rect tree = bookmark_form_tree_rect(bookmark_form_rect(form, kW, kH));
    const gpu::FrameLayers frame = paint([&](const OverlayCanvas& canvas) { draw_bookmark_form(form, canvas); });
    EXPECT_EQ(bars_at(frame, tree.x + tree.width - 6, 4), c.thumbs) << c.folders << " folders";
  }
}

TEST_F(BookmarkOverlaysPaint, PopupShowsTrackAndThumbOnlyBeyondElevenRows) {
  struct Case {
    int bookmarks;
    std::size_t bars;
  };
  for (const Case& c : std::vector<Case>{{11, 0}, {12, 2}}) {
    store::replace_bookmark_store({});
    for (int i = 0; i < c.bookmarks; ++i) {
      store::add_bookmark(*store::lock_bookmark_store(), "/b/" + std::to_string(i), "", std::nullopt);
    }
    BookmarksPopup popup;
    open_bookmarks_popup(popup, fonts, 1, Rect{40, 40, 20, 20});
    popup.progress = 1;
    const Rect p = bookmarks_popup_rect(popup, kW, kH);
    const gpu::FrameLayers frame =
        paint([&](const OverlayCanvas& canvas) { draw_bookmarks_popup(popup, gpu::WindowIcons{}, canvas); });
    const std::vector<float> bars = bars_at(frame, p.x + p.width - 9, 6);
    // Stops the test on a wrong count, since bars[0] and bars[1] are read below.
    ASSERT_EQ(bars.size(), c.bars) << c.bookmarks << " bookmarks";
    if (c.bars == 2) {
      EXPECT_FLOAT_EQ(bars[0], 253);
      // The track is painted first, the thumb second. With 11 of 12 rows in view the thumb takes
      // 11/12 of 253, about 231.9.
      EXPECT_NEAR(bars[1], 11.0F / 12.0F * 253, 0.01);
    }
  }
}

}  // namespace
}  // namespace quorin::ui
