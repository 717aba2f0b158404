/*
 * Paints a folder tile with its peeking pictures and checks what lands on which layer: sheets,
 * front picture and count badge on layer 0, the spread fan with its counter and position bar on
 * layer 1. Pictures come from a lookup whose texture keys name the child they belong to, so the
 * list of keys shows both choice and drawing order. Sizes, hover, spread and cross-fade are passed
 * in as a ready state, so no test has to wait for an animation.
 */
#include "ui/views/peek/folder_peek_tile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"

namespace quorin::ui {
namespace {

// An infinite bound leaves that direction open.
constexpr float kOpenRoom = std::numeric_limits<float>::infinity();

// Pictures by path: thumbnails keyed 100 + i, full pictures 200 + i.
class PictureLookup final : public PreviewLookup {
 public:
  // The transparent comparator lets find take a string_view without building a string.
  std::map<std::string, PreviewTexture, std::less<>> thumbs;
  std::map<std::string, PreviewTexture, std::less<>> full;

  std::optional<PreviewTexture> preview_image(std::string_view path) const override { return find(full, path); }
  std::optional<PreviewTexture> thumbnail(std::string_view path) const override { return find(thumbs, path); }
  std::optional<PreviewTexture> icon_texture(const fs::IconKey&, std::uint32_t) const override { return {}; }
  const preview::TextPreview* text_preview(std::string_view) const override { return nullptr; }
  const preview::SheetPreview* sheet_preview(std::string_view, std::uint64_t) const override { return nullptr; }
  std::optional<PreviewTexture> page_texture(std::string_view, std::uint16_t) const override { return {}; }
  std::optional<PreviewTexture> pdf_thumbnail(std::string_view) const override { return {}; }
  std::optional<std::uint16_t> page_count(std::string_view) const override { return {}; }
  bool no_preview(std::string_view) const override { return false; }
  std::optional<std::string_view> failure_text(std::string_view) const override { return {}; }
  // This lookup holds no PDF pictures, so the combined lookups come down to the plain maps.
  std::optional<PreviewTexture> thumbnail_or_pdf_thumbnail(std::string_view path) const override {
    return thumbnail(path);
  }
  std::optional<PreviewTexture> image_or_first_page(std::string_view path) const override {
    return preview_image(path);
  }

 private:
  static std::optional<PreviewTexture> find(const std::map<std::string, PreviewTexture, std::less<>>& in,
                                            std::string_view path) {
    const auto it = in.find(path);
    return it == in.end() ? std::nullopt : std::optional(it->second);
  }
};

// Holds five children with thumbnails keyed 100 to 104. The style setting is shared by the whole
// process, so it is reset on both sides of a test that changes it.
class FolderPeekTileTest : public ::testing::Test {
 protected:
  FolderPeekTileTest() {
    store::reset_all_settings_for_tests();
    for (std::size_t i = 0; i < 5; ++i) {
      children.push_back("/f/" + std::to_string(i) + ".png");
      lookup.thumbs[children.back()] = PreviewTexture{.key = 100 + i, .width = 40, .height = 30};
    }
  }
  ~FolderPeekTileTest() override { store::reset_all_settings_for_tests(); }

  gpu::FrameLayers paint(const PeekTile& tile) {
    gpu::FrameLayers frame(800, 600);
    draw_folder_peek_tile(frame, 0, tile, lookup, PeekDigits{.digits = digits, .slash = slash});
    return frame;
  }
  // The tile views the fixture's children instead of copying them, so that vector must not change
  // while a tile is in use, and count may be at most 5. The width is bounded and the height open,
  // which leaves the fan one direction to fit into.
  PeekTile tile(std::size_t count, FolderPeekState state, float size = 100.0F, float x = 300.0F) {
    return PeekTile{.children = std::span(children).first(count),
                    .state = state,
                    .tile = Rect{x, 200.0F, size, size},
                    .bound_width = 600.0F,
                    .bound_height = kOpenRoom};
  }
  // Keys in drawing order: a later one lies on top of an earlier one.
  static std::vector<std::uint64_t> keys(const gpu::DrawList& list) {
    std::vector<std::uint64_t> out;
    for (const gpu::ImageInstance& image : list.images) out.push_back(image.texture_key);
    return out;
  }

  std::vector<std::string> children;
  PictureLookup lookup;
  // Empty labels are enough, because the tests count rectangles and images and look at no glyphs.
  DigitLabels digits{};
  text::TextLayout slash{};
};

TEST_F(FolderPeekTileTest, TheFanShowsOneCardPerPictureUpToThreeAndAFolderWithoutPicturesNeverFans) {
  const FolderPeekState open{.current = 0, .spread = 1.0F, .hovered = true};
  struct Case {
    std::size_t count;
    std::vector<std::uint64_t> fan;  // cards 0, 1, 2 as drawn
    std::size_t layer0_rects;
  };
  // The current picture comes last and so lies on top: three pictures give 102, 101, 100. Once the
  // fan is out, layer 0 keeps just the tab and the back sheet; with no picture the plain front is
  // the third rectangle.
  for (const Case& c : {Case{0, {}, 3}, Case{1, {100}, 2}, Case{2, {101, 100}, 2}, Case{3, {102, 101, 100}, 2}}) {
    const gpu::FrameLayers frame = paint(tile(c.count, open));
    EXPECT_EQ(keys(frame.layers[1]), c.fan) << c.count << " pictures";
    EXPECT_TRUE(frame.layers[0].images.empty()) << "the front is the fan's";
    EXPECT_EQ(frame.layers[0].rects.size(), c.layer0_rects) << "tab and back sheet, and a plain front without pictures";
  }
}

TEST_F(FolderPeekTileTest, StyleOffNeverFansButTheSheetsLiftWhileHovered) {
  store::folder_peek_style.set(4);
  const gpu::FrameLayers frame = paint(tile(3, FolderPeekState{.spread = 1.0F, .hovered = true}));
  EXPECT_TRUE(frame.layers[1].rects.empty() && frame.layers[1].images.empty());
  // Without a fan the front picture stays on layer 0, although the spread is 1.
  EXPECT_EQ(keys(frame.layers[0]), std::vector<std::uint64_t>{100});
  // At rest the tab starts 2 px below the tile's top; hovering lifts it by 0.045 * 100 = 4.5 px,
  // to 197.5.
  EXPECT_FLOAT_EQ(frame.layers[0].rects[0].y, 200.0F + 2.0F - 4.5F) << "the tab lifts by 0.045 of the side";
}

TEST_F(FolderPeekTileTest, NoRoomMeansNoFan) {
  PeekTile t = tile(3, FolderPeekState{.spread = 1.0F, .hovered = true});
  // The height is open already, so now neither direction has a bound. The tile then paints as if
  // it had no fan and keeps its front picture.
  t.bound_width = kOpenRoom;
  const gpu::FrameLayers frame = paint(t);
  EXPECT_TRUE(frame.layers[1].images.empty());
  EXPECT_EQ(keys(frame.layers[0]), std::vector<std::uint64_t>{100});
}

TEST_F(FolderPeekTileTest, AFanAtTheWindowsLeftEdgeIsPushedRightToKeepSixPixels) {
  store::folder_peek_style.set(2);
  const gpu::FrameLayers frame = paint(tile(3, FolderPeekState{.spread = 1.0F}, 100.0F, 0.0F));
  // Starting from infinity makes the check fail if the fan draws nothing at all.
  float left = kOpenRoom;
  for (const gpu::RectInstance& r : frame.layers[1].rects) left = std::min(left, r.x);
  // The shadow reaches one pixel beyond its card at full spread.
  EXPECT_FLOAT_EQ(left, 6.0F - 1.0F);
}

TEST_F(FolderPeekTileTest, TheCountBadgeAppearsFrom96Pixels) {
  // Three rectangles are the tab, the back sheet and the front face; the badge is the fourth. The
  // sizes 95 and 96 pin the limit from both sides.
  for (const auto& [size, rects] : {std::pair{95.0F, 3U}, std::pair{96.0F, 4U}}) {
    EXPECT_EQ(paint(tile(3, FolderPeekState{}, size)).layers[0].rects.size(), rects) << size;
  }
  EXPECT_EQ(paint(tile(1, FolderPeekState{}, 200.0F)).layers[0].rects.size(), 3U) << "one picture has no count";
}

TEST_F(FolderPeekTileTest, ACrossFadeDrawsWhatIsReadyAndThePlaceholderWhenNothingIs) {
  // The fade is the share still left to the previous picture: at 0.25 picture 0 is drawn first at
  // 0.25 and picture 1 over it at 0.75.
  const FolderPeekState fading{.current = 1, .previous = 0, .fade = 0.25F, .hovered = true};
  {
    const gpu::FrameLayers frame = paint(tile(3, fading));
    ASSERT_EQ(keys(frame.layers[0]), (std::vector<std::uint64_t>{100, 101}));
    EXPECT_FLOAT_EQ(frame.layers[0].images[0].a, 0.25F);
    EXPECT_FLOAT_EQ(frame.layers[0].images[1].a, 0.75F);
  }
  lookup.thumbs.erase(children[1]);
  {
    const gpu::FrameLayers frame = paint(tile(3, fading));
    ASSERT_EQ(keys(frame.layers[0]), std::vector<std::uint64_t>{100}) << "the one before stays while the new one loads";
    // With nothing to fade to, the previous picture is drawn at full strength instead of 0.25.
    EXPECT_FLOAT_EQ(frame.layers[0].images[0].a, 1.0F);
  }
  lookup.thumbs.clear();
  // At 90 px there is no count badge, so the fourth rectangle can only be the placeholder.
  EXPECT_EQ(paint(tile(3, fading, 90.0F)).layers[0].rects.size(), 4U) << "tab, back, face and placeholder";
}

TEST_F(FolderPeekTileTest, BadSizesDrawNothing) {
  for (const float size : {0.0F, -5.0F, std::nanf("")}) {
    const gpu::FrameLayers frame = paint(tile(3, FolderPeekState{.spread = 1.0F}, size));
    EXPECT_TRUE(frame.layers[0].rects.empty() && frame.layers[1].rects.empty()) << size;
  }
  gpu::FrameLayers frame(100, 100);
  // The rectangle with a NaN height adds no image, so the single image counted below comes from
  // the second call.
  draw_cover_image(frame, 0, 1, 0, 0, Rect{0, 0, 10, std::nanf("")}, 1.0F);
  draw_cover_image(frame, 0, 1, 0, 0, Rect{0, 0, 10, 10}, 1.0F);
  ASSERT_EQ(frame.layers[0].images.size(), 1U) << "a texture of no size counts as 1 x 1";
  EXPECT_FLOAT_EQ(frame.layers[0].images[0].width, 10.0F);
}

TEST_F(FolderPeekTileTest, TheCounterAndPositionBarFadeInOverTheLastThirdOfTheSpread) {
  // A card takes two rectangles, its shadow among them, so three cards make 6. At a spread of 0.7
  // neither counter nor bar is drawn yet. Three pictures all have a card and get the counter
  // alone; five outnumber the cards and also get the two rectangles of the bar.
  EXPECT_EQ(paint(tile(5, FolderPeekState{.spread = 0.7F})).layers[1].rects.size(), 2U * 3U) << "cards only";
  EXPECT_EQ(paint(tile(3, FolderPeekState{.spread = 1.0F})).layers[1].rects.size(), 2U * 3U + 1U) << "and the counter";
  EXPECT_EQ(paint(tile(5, FolderPeekState{.spread = 1.0F})).layers[1].rects.size(), 2U * 3U + 3U)
      << "and the bar with its thumb";
}

}  // namespace
}  // namespace quorin::ui
