/*
 * Paints the bookmark form and the bookmarks popup into a frame in memory and checks the
 * rectangles that come out. A test fills the store, opens the overlay, sets its progress to 1 and
 * hands a draw call to paint, which returns the frame; the checks then pick rectangles from the
 * overlay layer by place, size or colour. The store has to be filled before the overlay opens,
 * since the rows come from it. The label hover state is shared too, so the fixture clears it along
 * with the store.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "gpu/color.h"
#include "gpu/instances.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/settings/settings_reset.h"
#include "text/pinned_fonts.h"
#include "ui/overlays/bookmarks/bookmark_form_paint.h"
#include "ui/overlays/bookmarks/bookmarks_popup_paint.h"
#include "ui/kit/paint/label_hover.h"

namespace quorin::ui {
namespace {

constexpr std::uint32_t kFormsW = 1000, kFormsH = 800;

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
    // Position and width are compared exactly, so a caller has to arrive at the same float values
    // as the painter. The heights keep the order in which the rectangles were painted.
    std::vector<float> out;
    for (const gpu::RectInstance& r : frame.layers[kOverlayLayer].rects) {
      if (r.x == x && r.width == width) out.push_back(r.height);
    }
    return out;
  }
  template <class Draw>
  gpu::FrameLayers paint(Draw draw) {
    // A new frame for each call keeps rectangles of an earlier paint out of the counts.
    gpu::FrameLayers frame(kFormsW, kFormsH);
    const OverlayCanvas c{.layers = frame, .width = kFormsW, .height = kFormsH, .palette = store::theme_palette(),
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
  // Four folders make 6 rows with the top level and "New folder…", which just fit. Ten make 12, of
  // which half are shown; a thumb of 69 fits a 138 px track scaled by 6/12.
  for (const Case& c : std::vector<Case>{{4, {}}, {10, {69}}}) {
    store::replace_bookmark_store({});
    for (int i = 0; i < c.folders; ++i) store::create_bookmark_folder(*store::lock_bookmark_store(), "F", std::nullopt);
    BookmarkForm form;
    ASSERT_TRUE(open_bookmark_form(form, fonts, "/srv/x", Rect{40, 40, 20, 20}));
    // Nothing steps the form in this test, so its progress is set by hand to paint it fully shown.
    form.progress = 1;
    const Rect tree = bookmark_form_tree_rect(bookmark_form_rect(form, kFormsW, kFormsH));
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
    const Rect p = bookmarks_popup_rect(popup, kFormsW, kFormsH);
    const gpu::FrameLayers frame =
        paint([&](const OverlayCanvas& canvas) { draw_bookmarks_popup(popup, gpu::WindowIcons{}, canvas); });
    const std::vector<float> bars = bars_at(frame, p.x + p.width - 9, 6);
    // A wrong count has to stop the test here, because bars[0] and bars[1] are read below. The
    // track is painted before the thumb: 11 rows of 23 px make 253, and 11/12 of that is about
    // 231.92.
    ASSERT_EQ(bars.size(), c.bars) << c.bookmarks << " bookmarks";
    if (c.bars == 2) {
      EXPECT_FLOAT_EQ(bars[0], 253);
      EXPECT_NEAR(bars[1], 11.0F / 12.0F * 253, 0.01);
    }
  }
}

TEST_F(BookmarkOverlaysPaint, ADraggedPopupRowShowsItsDropLineAndAFloatingLabelInsideThePopup) {
  const std::uint32_t work = *store::create_bookmark_folder(*store::lock_bookmark_store(), "Work", std::nullopt);
  store::add_bookmark(*store::lock_bookmark_store(), "/srv/a", "A", work);
  store::add_bookmark(*store::lock_bookmark_store(), "/srv/b", "B", std::nullopt);
  BookmarksPopup popup;
  open_bookmarks_popup(popup, fonts, 1, Rect{40, 40, 20, 20});
  popup.progress = 1;
  const Rect p = bookmarks_popup_rect(popup, kFormsW, kFormsH);
  const gpu::Color accent = store::theme_palette()[store::PaletteEntry::accent];
  const gpu::Color floating = store::theme_palette()[store::PaletteEntry::bg_float];
  // Counts the rectangles at one place, with a tolerance because the values are float sums. Of the
  // colour, red and alpha alone are compared.
  const auto found = [](const gpu::FrameLayers& frame, gpu::Color c, float x, float y, float w, float h) {
    const auto want = gpu::unpack_rgba(c);
    std::size_t n = 0;
    for (const gpu::RectInstance& r : frame.layers[kOverlayLayer].rects) {
      n += std::abs(r.r - want[0]) < 1e-3F && std::abs(r.a - want[3]) < 1e-3F && std::abs(r.x - x) < 0.01F &&
           std::abs(r.y - y) < 0.01F && std::abs(r.width - w) < 0.01F && std::abs(r.height - h) < 0.01F;
    }
    return n;
  };
  // B held far to the left of the popup, to go after the open folder's
  // row: the line is one level in, the label stays inside the popup.
  popup.pressed = BookmarkItemRef{.folder_id = 0, .path = "/srv/b"};
  // The drag is set up through the fields, without a press or moves, so the pointer and the slot
  // can be chosen freely.
  popup.dragging = true;
  popup.row_drag = BookmarksPopupRowDrag{.x = 0, .y = 200, .slot = BookmarksPopupDropSlot{BookmarksPopupDropSlot::After, 0}};
  const gpu::FrameLayers frame =
      paint([&](const OverlayCanvas& canvas) { draw_bookmarks_popup(popup, gpu::WindowIcons{}, canvas); });
  // The rows start 34 px down and are 23 px high, so this is the lower edge of row 0, the Work
  // folder.
  const float line_y = p.y + 34 + 23;
  // One level of indent adds 13 px to the 12 px that a top-level row has.
  const float line_x = p.x + 12 + 13;
  // The line is 2 px thick, centred on line_y, and ends 8 px short of the right edge. The 7 px
  // square after it touches the line's left end and is centred on the same height, hence 3.5.
  EXPECT_EQ(found(frame, accent, line_x, line_y - 1, p.x + p.width - 8 - line_x, 2), 1u);
  EXPECT_EQ(found(frame, accent, line_x - 7, line_y - 3.5F, 7, 7), 1u);
  std::size_t labels = 0;
  const auto fill = gpu::unpack_rgba(floating);
  for (const gpu::RectInstance& r : frame.layers[kOverlayLayer].rects) {
    // The label is centred on the pointer: 200 - 23 / 2 = 188.5. Its fill need not be unique to
    // it, so y and height take part in the match.
    if (std::abs(r.y - (200 - 11.5F)) < 0.01F && std::abs(r.height - 23) < 0.01F && std::abs(r.r - fill[0]) < 1e-3F) {
      // The pointer is at x 0, so the label is held 8 px inside the popup's left edge.
      EXPECT_FLOAT_EQ(r.x, p.x + 8);
      EXPECT_GE(r.width, 40);
      ++labels;
    }
  }
  EXPECT_EQ(labels, 1u);
}

}  // namespace
}  // namespace quorin::ui
