/*
 * Draws the info panel into a recorded frame and checks the picture, icon label, message, detail
 * pairs and divider, which are told apart by glyph id, size or colour. It also steps the timers
 * behind the preview wait, the fade and the toolbar. Panel holds the tab, labels and preview
 * tables that a paint works from, and painting also writes to the tab: a message to be shaped is
 * left there in one frame and drawn in a later one, once its layout is stored. Tests that paint or
 * step repeatedly rely on this state, so the order of their calls matters.
 */
#include "ui/views/info_panel/info_panel_paint.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "preview/requests/preview_keys.h"
#include "store/themes/theme_palette.h"
#include "ui/views/file_view/gallery_position.h"
#include "ui/views/info_panel/info_panel_rects.h"
#include "ui/views/preview/card_controls.h"
#include "ui/views/preview/card_palette.h"
#include "ui/views/preview/card_test_support.h"
#include "ui/views/preview/info_panel_geometry.h"
#include "ui/views/preview/preview_waits.h"

namespace quorin::ui {
namespace {

using card_testing::fixed_label;
using card_testing::Tables;

// Labels with glyph ids that tell them apart: the no-preview hint 100, the
// plug-in hint 101, the detail titles 110 (Date Modified), 111 (Type) and
// 114 (Size).
SharedLabels panel_labels() {
  // Digits take the ids 0 to 9 and column titles 110 plus their index, so the order of
  // column_labels decides which id stands for which title.
  SharedLabels l;
  for (std::uint32_t d = 0; d < 10; ++d) l.digits[d] = fixed_label(7, d);
  l.slash = fixed_label(4, 10);
  l.colon = fixed_label(3, 11);
  l.ellipsis = fixed_label(6, 12);
  l.preview_unsupported_hint = fixed_label(120, 100);
  l.plugin_suggest_hint = fixed_label(150, 101);
  l.plugin_suggest_action = fixed_label(60, 102);
  for (std::uint32_t c = 0; c < l.column_labels.size(); ++c) l.column_labels[c] = fixed_label(40, 110 + c);
  return l;
}

// The item lies in a plain folder, whose columns name the detail pairs.
struct Panel {
  Panel() { tab.location = "/d"; }
  Tables t;
  SharedLabels labels = panel_labels();
  gpu::WindowIcons icons;
  Tab tab;
  TabLabel name{.text = "photo.png", .layout = std::make_shared<text::TextLayout>(fixed_label(50, 200))};
  TabLabel type{.text = "PNG", .layout = std::make_shared<text::TextLayout>(fixed_label(30, 201))};
  TabLabel size{.text = "1 KB", .layout = std::make_shared<text::TextLayout>(fixed_label(30, 202))};
  TabLabel modified{.text = "today", .layout = std::make_shared<text::TextLayout>(fixed_label(30, 203))};

  // The path also serves as the key path, so a test must register its textures and failures under
  // keys made from the same path. Repeated calls share one tab, so what one paint leaves there is
  // seen by the next.
  gpu::FrameLayers paint(const std::string& path, const Rect& panel, bool divider = false) {
    gpu::FrameLayers frame{4000, 4000};
    const InfoPanelWindow window{.labels = labels, .icons = icons, .lookup = t.lookup, .font_size = 10};
    const InfoPanelItem item{.path = path, .key_path = path, .name = &name, .type = &type, .size = &size,
                             .modified = &modified};
    draw_info_panel(frame, 0, tab, item, window, panel, divider);
    return frame;
  }
};

std::vector<std::uint32_t> glyph_ids(const gpu::DrawList& list) {
  std::vector<std::uint32_t> ids;
  for (const auto& g : list.glyphs) ids.push_back(g.glyph_id);
  return ids;
}

bool has(const std::vector<std::uint32_t>& ids, std::uint32_t id) { return std::ranges::find(ids, id) != ids.end(); }

TEST(InfoPanel, ContentKeeps96PxAndTheLabelLine) {
  struct Case {
    Rect panel;
    float strip;
    Rect content;
  };
  // With 16 px of inset on each side the first panel has 500 - 32 = 468 px, and the strip's 100
  // leave 368. In the second, 200 - 32 - 100 = 68 is raised to 96.
  const Case cases[] = {
      {{0, 0, 300, 500}, 100, {16, 16, 268, 368}},
      {{0, 0, 300, 200}, 100, {16, 16, 268, 96}},  // the details run below, cut by the clip
      {{0, 0, 300, 100}, 100, {16, 16, 268, 68}},  // under 96 inside: all of it
      {{0, 0, 20, 10}, 0, {16, 16, 1, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(panel_content_rect(c.panel, c.strip), c.content) << c.panel.height;
  // The icon is 96 px where there is room and shrinks in a narrow content. With 96 px in a height
  // of 400 the baseline is (400 + 96) / 2 + 22 = 270.
  EXPECT_EQ(info_label_top(Rect{0, 0, 300, 400}).icon_size, 96.0F);
  EXPECT_EQ(info_label_top(Rect{0, 0, 60, 400}).icon_size, 48.0F);
  EXPECT_EQ(info_label_top(Rect{0, 0, 300, 400}).baseline, std::round((400 + 96) / 2.0F + 22));
  // The button fits only above the content's bottom, and is at least 72 wide.
  const Rect content{0, 0, 300, 400};
  // The baseline of 270 puts the button's top at 280. A 20 px label would need 20 + 28 = 48 px, so
  // the least width, 72, holds and x is (300 - 72) / 2 = 114; a 100 px label gets 128.
  const float top = std::round(info_label_top(content).baseline + 10);
  EXPECT_EQ(suggestion_button_rect(content, 20), (Rect{114, top, 72, 26}));
  EXPECT_EQ(suggestion_button_rect(content, 100)->width, 128.0F);
  EXPECT_FALSE(suggestion_button_rect(Rect{0, 0, 300, 100}, 20));  // its label line moves up with it
}

TEST(InfoPanel, APhotoIsDrawnFittedWithItsToolbar) {
  Panel p;
  const std::string photo = "/d/photo.png";
  p.t.texture(preview::main_preview_key(photo), photo, {400, 300});
  // The panel is 432 px wide so that the content is 432 - 32 = 400, the picture's own width; at
  // 4:3 it is then 300 high.
  const Rect panel{100, 50, 432, 600};
  const gpu::FrameLayers frame = p.paint(photo, panel);
  const auto& images = frame.layers[0].images;
  ASSERT_EQ(images.size(), 1U);
  const Rect content = panel_content_rect(panel, effective_info_strip_height(p.tab));
  EXPECT_FLOAT_EQ(images[0].width, content.width);
  EXPECT_FLOAT_EQ(images[0].height, content.width * 0.75F);
  EXPECT_FLOAT_EQ(images[0].x, content.x);
  // The details: the name and the three pairs, all in a tall panel.
  const auto ids = glyph_ids(frame.layers[0]);
  for (const std::uint32_t id : {200U, 201U, 202U, 203U, 111U, 114U, 110U}) EXPECT_TRUE(has(ids, id)) << id;
}

TEST(InfoPanel, AFileOfNoKindShowsItsIconAndTheNoPreviewLabel) {
  Panel p;
  const Rect panel{0, 0, 300, 500};
  // The extension matches no kind, and neither a texture nor a failure is registered, so nothing
  // takes the label's place.
  const gpu::FrameLayers frame = p.paint("/d/blob.unknownkind", panel);
  const auto& glyphs = frame.layers[0].glyphs;
  const auto hint = std::ranges::find_if(glyphs, [](const gpu::GlyphInstance& g) { return g.glyph_id == 100; });
  ASSERT_NE(hint, glyphs.end());
  const Rect content = panel_content_rect(panel, effective_info_strip_height(p.tab));
  // The hint is 120 px wide, so centred on the panel's middle, 150, it starts at 90.
  EXPECT_FLOAT_EQ(hint->x, 150 - 60);
  EXPECT_FLOAT_EQ(hint->y, info_label_top(content).baseline);
  EXPECT_TRUE(frame.layers[0].images.empty());
}

TEST(InfoPanel, AFailureMessageAppearsOneFrameLateAndOnlyWhereItFits) {
  Panel p;
  const std::string bad = "/d/broken.png";
  p.t.failure(preview::main_preview_key(bad), bad, "broken header");
  const Rect panel{0, 0, 300, 500};
  // The first frame only leaves the text and its key in pending_status_text; it draws neither the
  // message nor the label.
  gpu::FrameLayers first = p.paint(bad, panel);
  ASSERT_TRUE(p.tab.pending_status_text);
  EXPECT_EQ(p.tab.pending_status_text->text, "broken header");
  EXPECT_FALSE(has(glyph_ids(first.layers[0]), 300));
  EXPECT_FALSE(has(glyph_ids(first.layers[0]), 100)) << "a message replaces the label";
  // The shaping pass's result, under the key the painter asked with.
  text::TextLayout shaped = fixed_label(80, 300);
  // The key is copied from the request before the request is cleared, since the painter uses a
  // layout only under the key it asked with.
  p.tab.status_message = ShapedStatusMessage{.key = p.tab.pending_status_text->key,
                                             .layout = std::make_shared<const text::TextLayout>(shaped)};
  p.tab.pending_status_text.reset();
  const gpu::FrameLayers second = p.paint(bad, panel);
  EXPECT_TRUE(has(glyph_ids(second.layers[0]), 300));
  EXPECT_FALSE(p.tab.pending_status_text) << "a steady frame asks for no shaping";
  // A wider panel changes the key: the message waits for its new shape.
  const gpu::FrameLayers wider = p.paint(bad, Rect{0, 0, 400, 500});
  EXPECT_FALSE(has(glyph_ids(wider.layers[0]), 300));
  EXPECT_TRUE(p.tab.pending_status_text);
  // Many lines that would run past the content's bottom are not drawn.
  p.tab.pending_status_text.reset();
  // Adds 39 runs 18 px apart. The last baseline is at 39 x 18 = 702 px, more than the whole 500 px
  // panel.
  for (int i = 1; i < 40; ++i) {
    text::LayoutRun run = shaped.runs[0];
    run.baseline = 18.0F * static_cast<float>(i);
    shaped.runs.push_back(run);
  }
  // Only the layout is replaced. The key still fits the 300 px panel, so the text is left out for
  // its height and not for a stale key.
  p.tab.status_message->layout = std::make_shared<const text::TextLayout>(shaped);
  EXPECT_FALSE(has(glyph_ids(p.paint(bad, panel).layers[0]), 300));
}

TEST(InfoPanel, DetailsLosePairsFromTheBottomAndTheDividerIsOnlyAsked) {
  Panel p;
  // With the strip fixed at 300 px, the panel's height alone decides how many pairs fit.
  p.tab.info_strip_height = 300.0F;
  const auto pairs_in = [&](float height) {
    const auto ids = glyph_ids(p.paint("/d/blob.unknownkind", Rect{0, 0, 300, height}).layers[0]);
    // The three flags stand for Type, Size and Date Modified, in that order.
    return std::array<bool, 3>{has(ids, 111), has(ids, 114), has(ids, 110)};
  };
  EXPECT_EQ(pairs_in(2000), (std::array<bool, 3>{true, true, true}));
  EXPECT_EQ(pairs_in(160), (std::array<bool, 3>{false, false, false}));
  const gpu::FrameLayers with = p.paint("/d/x.unknownkind", Rect{10, 0, 300, 500}, true);
  const gpu::Color rule = store::theme_palette()[kCardRule];
  // The divider is a 1 px wide rect on the panel's left edge, x 10, over its full height. Counting
  // to exactly one also catches a divider drawn twice.
  const auto divider = std::ranges::count_if(with.layers[0].rects, [&](const gpu::RectInstance& r) {
    return r.width == 1.0F && r.height == 500.0F && r.x == 10.0F && card_testing::rect_has_colour(r, rule);
  });
  EXPECT_EQ(divider, 1);
  const gpu::FrameLayers without = p.paint("/d/x.unknownkind", Rect{10, 0, 300, 500});
  // Colour is not compared here, so a full-height 1 px line of any colour would fail the test.
  EXPECT_EQ(std::ranges::count_if(without.layers[0].rects,
                                  [](const gpu::RectInstance& r) { return r.width == 1.0F && r.height == 500.0F; }),
            0);
}

TEST(InfoPanel, BadSizesAndMissingTexturesDrawNoNaN) {
  Panel p;
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Zero, NaN and negative sizes must all leave the frame empty. NaN needs its own case because it
  // fails every ordered comparison, so a test such as width <= 0 would let it through.
  for (const Rect& panel : {Rect{0, 0, 0, 0}, Rect{nan, 0, 100, 100}, Rect{0, 0, -5, 100}}) {
    const gpu::FrameLayers frame = p.paint("/d/a.png", panel);
    EXPECT_TRUE(frame.layers[0].rects.empty());
    EXPECT_TRUE(frame.layers[0].glyphs.empty());
  }
  // A fade under way whose thumbnail went: the picture alone, no NaN.
  const std::string photo = "/d/a.png";
  // A picture of 0 x 0 can turn a fit into a division by zero, and a NaN zoom spreads through any
  // product it enters. No thumbnail is registered, so the fade at 0.4 has nothing to blend from.
  p.t.texture(preview::main_preview_key(photo), photo, {0, 0});
  p.tab.image_fade = 0.4F;
  p.tab.zoom = nan;
  const gpu::FrameLayers frame = p.paint(photo, Rect{0, 0, 300, 300});
  for (const auto& i : frame.layers[0].images) EXPECT_TRUE(std::isfinite(i.x) && std::isfinite(i.width));
}

TEST(PreviewWaits, TheWaitStartsOverWithTheItemAndTheFadeFollowsThePicture) {
  Tables t;
  Tab tab;
  const std::optional<std::string> photo = "/d/a.png";
  // The first step with a new item only makes it the current one and clears the times, so its 0.1
  // s is not counted. The result is true while the wait or the fade still moves.
  EXPECT_TRUE(step_preview_waits(tab, photo, t.lookup, 0.1F));
  EXPECT_EQ(tab.pending_seconds, 0.0F);
  EXPECT_EQ(tab.image_fade, 0.0F);
  EXPECT_TRUE(step_preview_waits(tab, photo, t.lookup, 0.2F));
  EXPECT_FLOAT_EQ(tab.pending_seconds, 0.2F);
  t.texture(preview::main_preview_key(*photo), *photo, {10, 10});
  // Once the picture is there the wait stands still and the fade runs: 0.1 s brings it to 0.5, so
  // at that rate it is complete after 0.2 s.
  EXPECT_TRUE(step_preview_waits(tab, photo, t.lookup, 0.1F));
  EXPECT_FLOAT_EQ(tab.pending_seconds, 0.2F) << "nothing more to wait for";
  EXPECT_FLOAT_EQ(tab.image_fade, 0.5F);
  // A step longer than the rest of the fade stops at 1; after that nothing moves and the result is
  // false.
  step_preview_waits(tab, photo, t.lookup, 1.0F);
  EXPECT_FALSE(step_preview_waits(tab, photo, t.lookup, 0.1F));
  EXPECT_EQ(tab.image_fade, 1.0F);
  // Another item starts over, at once shown when it is ready.
  step_preview_waits(tab, std::optional<std::string>("/d/b.png"), t.lookup, 0.1F);
  // The new item has no picture yet, so its fade begins at 0 and does not inherit the finished 1
  // of the item before.
  EXPECT_EQ(tab.image_fade, 0.0F);
  EXPECT_EQ(tab.pending_seconds, 0.0F);
}

TEST(PreviewWaits, TheToolbarSlidesOutUnderThePointerOnly) {
  Tab tab;
  const Rect card{0, 0, 400, 300};
  // Index 4 of the media bar is the button that brings the toolbar out; the pointer is put 5 px
  // inside it.
  const Rect toggle = media_bar_layout(card)[4];
  const auto settle = [&](const std::optional<Rect>& on, float x, float y) {
    // Sixty steps of 1/30 s make 2 s, long enough for the slide to reach its end either way. The
    // tab keeps the reveal between calls, so each check starts where the one before ended.
    for (int i = 0; i < 60; ++i) step_toolbar_reveal(tab, on, x, y, 1.0F / 30.0F);
    return tab.toolbar_reveal;
  };
  EXPECT_EQ(settle(card, toggle.x + 5, toggle.y + 5), 1.0F);
  // Out, the whole row keeps it out; off the row it slides back.
  EXPECT_EQ(settle(card, media_bar_layout(card)[0].x + 5, toggle.y + 5), 1.0F);
  EXPECT_EQ(settle(card, 10, 10), 0.0F);
  // Without a card the same pointer position that brought the toolbar out has no effect.
  EXPECT_EQ(settle(std::nullopt, toggle.x + 5, toggle.y + 5), 0.0F);
}

}  // namespace
}  // namespace quorin::ui
