/*
 * Checks the geometry behind the folder peek without painting: how far a style's cards reach past
 * the tile, when they need full pictures, and how a fan is fitted first into its room and then
 * into the window. The last test covers how a tab's single peek record becomes the state of one
 * item or of the info panel.
 */
#include "ui/views/peek/peek_layout.h"

#include <gtest/gtest.h>

#include <limits>

#include "store/settings/settings_reset.h"
#include "store/settings/settings_table.h"
#include "ui/views/peek/folder_peek_state.h"

namespace quorin::ui {
namespace {

constexpr float kNoBound = std::numeric_limits<float>::infinity();

TEST(PeekLayout, OverhangAndFullImagesFollowTheStylesCards) {
  // The reach is in tile sides, measured from the tile's edge: style 2 extends 0.72 of a side to
  // the left and right.
  EXPECT_NEAR(peek_overhang(2, PeekAxis::X), 0.74F + 0.48F - 0.5F, 1e-6F);
  EXPECT_NEAR(peek_overhang(3, PeekAxis::Y), 0.26F + 0.48F - 0.5F, 1e-6F);
  EXPECT_EQ(peek_layout(4), PeekLayout{});
  struct Case {
    std::uint8_t style;
    bool spread;
    float size;
    FanImages want;
  };
  // Unspread, the picture takes 0.884 of the size: 265.2 px still does without the full image,
  // 353.6 px does not. Style 4 has no fan, so spreading leaves its figure at 265.2.
  for (const Case& c : {Case{0, false, 300.0F, {false, 0.884F * 300.0F}}, Case{0, false, 400.0F, {true, 353.6F}},
                        Case{0, true, 300.0F, {true, 366.0F}}, Case{4, true, 300.0F, {false, 265.2F}}}) {
    const FanImages got = fan_needs_full_images(c.style, c.spread, c.size);
    EXPECT_EQ(got.full, c.want.full) << int(c.style) << " " << c.size;
    EXPECT_NEAR(got.device_px, c.want.device_px, 1e-3F);
  }
}

TEST(PeekLayout, AFanShrinksIntoItsRoomAndKeepsOffTheWindowEdges) {
  const Rect tile{300, 300, 100, 100};
  // Row style in a strip one pitch wide: the side cards come in until they
  // reach the room's edge, 100 px from the centre.
  const PlacedFan narrow = place_fan(2, 3, tile, 100.0F, kNoBound, 1000.0F, 1000.0F);
  // Card 0 is the left one, card 1 the right and card 2 the centre. Unshrunk, the side cards would
  // reach 122 px from the centre.
  EXPECT_NEAR(narrow.cards[0].x, 350.0F - 100.0F, 1e-3F);
  EXPECT_NEAR(narrow.cards[1].x + narrow.cards[1].width, 350.0F + 100.0F, 1e-3F);
  // Near the right edge the fan moves left; left wins where both cannot
  // hold; a card not shown does not count.
  const PlacedFan right = place_fan(2, 3, Rect{900, 300, 100, 100}, 1000.0F, kNoBound, 1000.0F, 1000.0F);
  // Unmoved, the right card would end at 950 + 122 = 1072, so the fan shifts left to end 6 px
  // inside the window.
  EXPECT_NEAR(right.cards[1].x + right.cards[1].width, 994.0F, 1e-3F);
  const PlacedFan squeezed = place_fan(2, 3, Rect{0, 300, 100, 100}, 1000.0F, kNoBound, 150.0F, 1000.0F);
  EXPECT_NEAR(squeezed.cards[0].x, 6.0F, 1e-3F);
  const PlacedFan two = place_fan(2, 2, Rect{0, 300, 100, 100}, 1000.0F, kNoBound, 1000.0F, 1000.0F);
  EXPECT_NEAR(two.cards[2].x, 6.0F, 1e-3F) << "without a left card the centre one is the leftmost";
}

TEST(FolderPeekState, HoverTakesThePicturesAndOnlyThePeekedItemSpreads) {
  Tab tab;
  tab.peek.current = 2;
  tab.peek.previous = 1;
  tab.peek.fade = 0.5F;
  tab.peek.spread = 0.8F;
  const FolderPeekState pictures{.current = 2, .previous = 1, .fade = 0.5F};
  struct Case {
    std::optional<std::size_t> hovered;
    std::optional<std::uint64_t> target;
    FolderPeekState want;
  };
  auto hovered = pictures;
  hovered.hovered = true;
  auto spread = hovered;
  spread.spread = 0.8F;
  auto closing = pictures;
  closing.spread = 0.8F;
  // Item 4 is asked about each time. When the pointer has moved on but the target is still 4, it
  // keeps its pictures and spread so that it can close; with neither hover nor target the state is
  // empty.
  for (const Case& c : {Case{4, std::nullopt, hovered}, Case{4, 4, spread}, Case{5, 4, closing},
                        Case{5, std::nullopt, {}}, Case{std::nullopt, kInfoPanelPeek, {}}}) {
    tab.hovered_row = c.hovered;
    tab.peek.target = c.target;
    EXPECT_EQ(folder_peek_state(tab, 4), c.want);
  }
  tab.peek.target = kInfoPanelPeek;
  EXPECT_EQ(info_panel_peek_state(tab), closing);
}

}  // namespace
}  // namespace quorin::ui
