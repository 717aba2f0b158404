/*
 * Follows the layout template dialog from picking a preset and giving its panes folders to the
 * snapshot that Create takes from it. `open_dialog` fills the fields and shapes the texts; the
 * functions for keys and pane selection then change preset or pane and keep the texts in step.
 * Taking the layout closes the dialog and turns the panes into a tree of splits and leaves. The
 * last tests check that hit test and painter agree with the rectangle functions.
 */
#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "gpu/instances.h"
#include "store/themes/theme_palette.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/overlays/dialogs/layout_template_dialog.h"
#include "ui/overlays/dialogs/layout_template_dialog_paint.h"

namespace quorin::ui {
namespace {

class LayoutTemplateDialogTest : public ::testing::Test {
 protected:
  // The reshape comes last because the summary, pane names and folder rows are built from the
  // preset, folders and home set above it. Slots not passed in are `nullopt`, which stands for the
  // home folder, here "/home/ann".
  LayoutTemplateDialog open_dialog(std::size_t preset, std::array<TemplateFolder, kTemplateSlots> folders = {}) {
    LayoutTemplateDialog d;
    d.open = true;
    d.progress = 1;
    d.preset = preset;
    d.folders = std::move(folders);
    d.home = "/home/ann";
    d.wanted_height = 400;
    layout_template_dialog_reshape(d, fonts);
    return d;
  }
  static std::string text_of(const text::TextLayout& layout) { return text::layout_text(layout); }

  quorin::testing::EnglishTexts english;
  text::FontContext fonts = text::testing::pinned_fonts();
};

TEST_F(LayoutTemplateDialogTest, FolderTextsOfTheSlots) {
  LayoutTemplateDialog d = open_dialog(8, {"/Users/ann/a", std::nullopt, "", std::nullopt});
  // Preset 8 has four panes, so all four folder slots are in use.
  ASSERT_EQ(d.panes.size(), 4U);
  EXPECT_EQ(text_of(d.summary), "Four panes · grid — 4 panes");
  EXPECT_EQ(text_of(d.panes[0].name), "a");
  // The short form keeps the first and the last part of the path and puts an ellipsis for what
  // lies between.
  EXPECT_EQ(text_of(d.panes[0].short_form), "Users/…/a");
  EXPECT_EQ(text_of(d.panes[0].full), "/Users/ann/a");
  EXPECT_EQ(text_of(d.panes[1].name), "Home folder");
  EXPECT_EQ(text_of(d.panes[1].full), "/home/ann");
  EXPECT_EQ(text_of(d.panes[2].name), "This PC");
  // The selected pane's folder row holds the whole path.
  EXPECT_EQ(text_of(d.pane_label), "Pane 1");
  EXPECT_EQ(text_of(d.folder_full), "/Users/ann/a");
}

TEST_F(LayoutTemplateDialogTest, PresetKeysAndPaneSelection) {
  struct Case {
    std::size_t from;
    int delta;
    std::size_t to;
  };
  // The preset is held to 0 through 11 and does not wrap: 1 − 3 gives 0, not a huge unsigned
  // number, and 10 + 3 = 13 gives 11. Moves that stay inside the range, such as 2 + 3 = 5, are
  // taken as they are.
  const Case cases[] = {{1, -3, 0}, {11, 1, 11}, {0, -1, 0}, {10, 3, 11}, {2, 3, 5}, {4, -1, 3}};
  for (const Case& c : cases) {
    LayoutTemplateDialog d = open_dialog(c.from);
    move_template_preset(d, fonts, c.delta);
    EXPECT_EQ(d.preset, c.to) << c.from << " by " << c.delta;
  }
  // Four panes to two with pane 4 selected: pane 2.
  LayoutTemplateDialog d = open_dialog(8);
  // `pane` counts from 0 and its label from 1. Index 3 does not exist once the preset has two
  // panes, so it is pulled back to the last one, index 1, and the label is rebuilt as "Pane 2".
  ASSERT_TRUE(select_template_pane(d, fonts, 3));
  set_template_preset(d, fonts, 1);
  EXPECT_EQ(d.pane, 1U);
  EXPECT_EQ(text_of(d.pane_label), "Pane 2");
  // Tab wraps; a single pane has nowhere to go.
  step_template_pane(d, fonts, false);
  EXPECT_EQ(d.pane, 0U);
  step_template_pane(d, fonts, true);
  EXPECT_EQ(d.pane, 1U);
  // Going to the single-pane preset pulls the selection back to 0, and a step from there must stay
  // on 0.
  set_template_preset(d, fonts, 0);
  step_template_pane(d, fonts, false);
  EXPECT_EQ(d.pane, 0U);
  // A preset beyond the last is clamped as well, so a bad index cannot select a shape that does
  // not exist.
  set_template_preset(d, fonts, 40);
  EXPECT_EQ(d.preset, 11U);
}

TEST_F(LayoutTemplateDialogTest, TheGridWithTwoFoldersGivesTheOtherPanesHome) {
  LayoutTemplateDialog d = open_dialog(8, {"/srv/a", "/srv/b", std::nullopt, std::nullopt});
  // Closes the dialog on success, so a second call at the end of the test yields nothing and one
  // dialog cannot create two layouts.
  const std::optional<TemplateLayout> layout = take_template_layout(d);
  ASSERT_TRUE(layout);
  EXPECT_FALSE(d.open);
  EXPECT_EQ(layout->name, "Four panes · grid");
  std::vector<std::string> locations;
  // Visits the first child before the second, so the locations come out in pane order. The lambda
  // is handed to itself as `self` to recurse, and its return type is `void` because `ASSERT_EQ`
  // can only be used in functions returning nothing.
  const auto walk = [&](const auto& self, const store::SnapshotNode& node) -> void {
    if (const auto* leaf = std::get_if<store::SnapshotLeaf>(&node.content)) {
      ASSERT_EQ(leaf->tabs.size(), 1U);
      locations.push_back(leaf->tabs[0].location);
      return;
    }
    const auto& split = std::get<store::SnapshotSplit>(node.content);
    self(self, *split.first);
    self(self, *split.second);
  };
  walk(walk, layout->snapshot.root);
  // The two empty slots arrive as the real home path, so the snapshot does not depend on the
  // dialog's `home` any more.
  EXPECT_EQ(locations, (std::vector<std::string>{"/srv/a", "/srv/b", "/home/ann", "/home/ann"}));
  const auto& top = std::get<store::SnapshotSplit>(layout->snapshot.root.content);
  EXPECT_EQ(top.direction, store::SplitDirection::Vertical);
  EXPECT_FLOAT_EQ(top.ratio, 0.5F);
  EXPECT_EQ(std::get<store::SnapshotSplit>(top.first->content).direction, store::SplitDirection::Horizontal);
  EXPECT_FALSE(take_template_layout(d)) << "closed";
}

// One layout serves paint and hit test: the middle of each rectangle hits
// its part, edges follow the left/top-inside rule, and "Use home folder"
// exists only while the selected pane has a folder.
TEST_F(LayoutTemplateDialogTest, HitTestFollowsTheRectangles) {
  const float w = 1280, h = 800;
  LayoutTemplateDialog d = open_dialog(8, {"/srv/a"});
  const auto mid = [&](const Rect& r) { return template_dialog_hit_test(d, w, h, r.x + r.width / 2, r.y + r.height / 2); };
  // Twelve tiles, one for each preset from 0 to 11; the hit carries the tile's index along with
  // the part.
  for (std::size_t k = 0; k < 12; ++k) EXPECT_EQ(mid(template_shape_tile_rect(d, w, h, k)), (TemplateHit{TemplatePart::shape, k}));
  const std::vector<Rect> panes = template_preview_pane_rects(d, w, h);
  ASSERT_EQ(panes.size(), 4U);
  for (std::size_t j = 0; j < panes.size(); ++j) EXPECT_EQ(mid(panes[j]), (TemplateHit{TemplatePart::pane, j}));
  EXPECT_EQ(mid(template_browse_rect(d, w, h)).part, TemplatePart::browse);
  ASSERT_TRUE(template_use_home_rect(d, w, h));
  EXPECT_EQ(mid(*template_use_home_rect(d, w, h)).part, TemplatePart::use_home);
  EXPECT_EQ(mid(template_create_rect(d, w, h)).part, TemplatePart::create);
  EXPECT_EQ(mid(template_cancel_rect(d, w, h)).part, TemplatePart::cancel);
  const Rect create = template_create_rect(d, w, h);
  EXPECT_EQ(template_dialog_hit_test(d, w, h, create.x, create.y).part, TemplatePart::create);
  // A point at x + width is already outside the button, while the one at its own x and y still
  // hits it.
  EXPECT_NE(template_dialog_hit_test(d, w, h, create.x + create.width, create.y).part, TemplatePart::create);
  EXPECT_EQ(template_dialog_hit_test(d, w, h, 2, 2).part, TemplatePart::outside);
  const Rect frame = template_dialog_rect(d, w, h);
  EXPECT_EQ(template_dialog_hit_test(d, w, h, frame.x + 4, frame.y + 4).part, TemplatePart::inside);

  select_template_pane(d, fonts, 1);  // the home folder
  EXPECT_FALSE(template_use_home_rect(d, w, h));
  // The rectangle can still be computed for a closed dialog, but a click there must no longer
  // reach the button.
  d.open = false;
  EXPECT_EQ(mid(template_create_rect(d, w, h)).part, TemplatePart::outside);
}

// Preview panes too small for their badge (29 px wide or less, after the
// insets) show none; wide enough ones show a 15-px badge each.
TEST_F(LayoutTemplateDialogTest, SmallPreviewPanesDropTheirBadges) {
  // Counts panes, not badges: a pane counts when some rectangle of 15 × 15 px sits exactly 7 px in
  // from its left and top edges. Window size is the only thing that varies, so the preview's
  // shrinking alone makes the count drop from 4 to 0.
  const auto badges = [&](float w, float h) {
    const LayoutTemplateDialog d = open_dialog(9);
    gpu::FrameLayers layers(static_cast<std::uint32_t>(w), static_cast<std::uint32_t>(h));
    draw_layout_template_dialog(d, OverlayCanvas{.layers = layers,
                                                 .width = w,
                                                 .height = h,
                                                 .palette = store::theme_palette(),
                                                 .pixel_size = 14,
                                                 .ui_font_size = 14});
    const std::vector<Rect> panes = template_preview_pane_rects(d, w, h);
    const auto& rects = layers.layers[kOverlayLayer].rects;
    return std::ranges::count_if(panes, [&](const Rect& p) {
      return std::ranges::any_of(rects, [&](const gpu::RectInstance& r) {
        return r.x == p.x + 7 && r.y == p.y + 7 && r.width == 15 && r.height == 15;
      });
    });
  };
  EXPECT_EQ(badges(1280, 800), 4);
  EXPECT_EQ(badges(300, 500), 0);
}

}  // namespace
}  // namespace quorin::ui
