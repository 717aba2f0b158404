/*
 * Checks what the drag feedback painter puts into its draw list for a given pointer position and
 * drag state. The fixture opens a window, splits it into two panes and sets known accent, floating
 * and text colours; a test then sets a capture or another drag field, moves the pointer and reads
 * rectangles and glyphs back from a fresh list. Expected places come partly from shared geometry
 * helpers such as tab_rect and split_drop_zone, partly from literal pixel offsets. Paint order
 * matters, because rectangles are picked by index. The layout is a snapshot, so a test that
 * replaces the ui has to take it again before drawing.
 */
#include "ui/window/drag/drag_feedback.h"

#include <memory>
#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/tabs/column_view.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/view_mode_switch.h"
#include "gpu/color.h"
#include "gpu/instances.h"
#include "store/quickbar/quick_bar.h"
#include "store/settings/look_settings.h"
#include "support/ui_window_fixture.h"
#include "ui/views/columns/columns_view_geometry.h"
#include "ui/views/details/details_list_geometry.h"
#include "ui/views/details/details_view.h"
#include "ui/window/drag/drag_count_badge.h"
#include "ui/window/drag/drop_marks_paint.h"
#include "ui/overlays/menus/context_menu_open.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/chrome/window_panes/pane_area_hit.h"
#include "ui/views/file_view/pane_tree.h"
#include "text/pinned_fonts.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/sidebar.h"
#include "ui/chrome/tabs/tab_strip_layout.h"
#include "ui/window/state/ui_state.h"
#include "ui/window/frame/refit_pane_columns.h"
#include "ui/views/preview/preview_lookup.h"
#include "ui/window/frame/window_view_paint_facts.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_view_settings.h"
#include "ui/views/columns/column_stack_steps.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

using store::PaletteEntry;

// A label as wide as asked, with one glyph at its start so a test sees
// where it was drawn.
std::shared_ptr<const text::TextLayout> layout_of_width(float width) {
  // The one run covers the one glyph and carries the width by itself, so no font is needed. Tests
  // take the x of the drawn glyph as the left edge of the label.
  auto layout = std::make_shared<text::TextLayout>();
  layout->glyphs.push_back(text::PlacedGlyph{});
  layout->runs.push_back(text::LayoutRun{.glyph_begin = 0, .glyph_end = 1, .width = width});
  return layout;
}

// Packs the four channels back into one value, so a painted rectangle can be compared exactly with
// the colour constants, alpha included.
gpu::Color colour_of(const gpu::RectInstance& r) { return gpu::pack_rgba(r.r, r.g, r.b, r.a); }

// The four constants differ from each other, so a mismatch tells which colour was used instead.
// The first three go into the palette; white does not, and is the expected digit colour on a
// palette not marked light.
constexpr gpu::Color kAccent = gpu::Color::from_bytes(0x20, 0x60, 0xe0, 0xff);
constexpr gpu::Color kFloat = gpu::Color::from_bytes(0x30, 0x30, 0x30, 0xff);
constexpr gpu::Color kLabelText = gpu::Color::from_bytes(0x10, 0x10, 0x10, 0xff);
constexpr gpu::Color kWhite{0xFFFFFFFFu};

// Two panes side by side on folder "a" (rows: sub, f1).
class DragFeedbackTest : public quorin::testing::UiWindowTest {
 protected:
  // The order counts: the settings and the files must be in place before the window opens, and the
  // split needs the pane of the opened window.
  DragFeedbackTest() {
    // Starts from the current settings and changes the layout alone, so the other quick bar
    // settings keep their values.
    store::QuickBarSettings bar = store::quick_bar_settings();
    bar.layout = store::QuickBarLayout::off;
    store::set_quick_bar_settings(bar);
    dir.write("a/f1", "x");
    dir.mkdir("a/sub");
    open_window((dir.path() / "a").string());
    // Ids are kept instead of pointers or references; rect_of and pane look them up again in the
    // current layout and tree.
    left = ui.focused_pane_id;
    right = *split_pane(ui.pane_root, left, SplitDirection::SideBySide, ui.next_pane_id, 800.0F, ctx);
    settle(ui.pane_root);
    // Taken after settle, so the rectangles belong to the final split ratio and not to a step on
    // the way to it.
    layout = layout_panes(ui, content);
    palette.entries[static_cast<std::size_t>(PaletteEntry::accent)] = kAccent;
    palette.entries[static_cast<std::size_t>(PaletteEntry::bg_float)] = kFloat;
    palette.entries[static_cast<std::size_t>(PaletteEntry::text)] = kLabelText;
  }

  // Walks the split tree and puts each split at its target ratio with no swap under way, so no
  // transition shifts the expected rectangles. A node without a split ends the recursion.
  static void settle(PaneNode& node) {
    if (PaneSplit* s = node.split()) {
      s->current_ratio = s->ratio;
      s->swap_progress = 0.0F;
      settle(*s->first);
      settle(*s->second);
    }
  }
  // Dereferences the lookup directly, so the id must belong to a pane of the stored layout.
  Rect rect_of(std::uint32_t id) { return *pane_rect_of(layout, id); }
  Pane& pane(std::uint32_t id) { return *find_pane(ui.pane_root, id); }
  // Starts from an empty list on each call, so the result holds the feedback alone and index 0 is
  // the first thing painted. The 800 by 600 size is the same as that of content.
  gpu::DrawList draw() {
    gpu::DrawList list;
    draw_drag_feedback(list, ui, layout, 800, 600, palette, 14);
    return list;
  }
  // Keeps paint order but drops the colours, for tests that compare geometry alone.
  std::vector<Rect> drawn() {
    std::vector<Rect> rects;
    for (const gpu::RectInstance& r : draw().rects) rects.push_back(Rect{r.x, r.y, r.width, r.height});
    return rects;
  }
  // Takes window pixels; a pane-local position needs the pane's x and y added first.
  void point(float x, float y) {
    ui.pointer_x = x;
    ui.pointer_y = y;
  }

  // Starts at the window's origin, so pane rectangles can be compared with pointer positions
  // without a further offset.
  Rect content{0, 0, 800, 600};
  PaneLayout layout;
  store::ThemePalette palette{};
  std::uint32_t left = 0, right = 0;
};

TEST_F(DragFeedbackTest, ATabOverItsOwnStripShowsTheInsertMarkerOfTheSlotItWouldTakeAndItsTitle) {
  Pane& own = pane(left);
  // A second tab makes three slots to test: before the first tab, between the two, and after the
  // last.
  own.tabs.push_back(ui::build_file_tab(ctx, (dir.path() / "a" / "sub").string(), {}));
  own.tabs[0].display_name_label.layout = layout_of_width(30);
  own.tabs[1].display_name_label.layout = layout_of_width(40);
  ui.pointer.capture = capture::TabMove{.tab_index = 0, .pane_id = left, .started = true};
  const Rect r = rect_of(left);
  // The insets depend on where the pane lies in the window, so they are worked out for this pane
  // and for the same 800 px width that draw passes.
  const TabStripInsets insets = pane_strip_insets(layout, PaneRect{left, r}, 800);
  // Gives a pane-local rectangle, which is why r.x is added later. The last argument is the
  // strip's scroll, here 0.
  const auto tab_at = [&](std::size_t i) { return *tab_rect(own.tabs, i, r.width, insets.left, insets.right, 0); };

  struct Case {
    const char* where;
    float x;             // pane-local
    float marker_x;      // pane-local, before the 1-px centring
  };
  const Rect first = tab_at(0), second = tab_at(1);
  // The marker sits 4 px before the tab that would follow the drop, or 4 px after the last tab.
  // Say the first tab is at 10 and 100 wide, and the second at 118: the pointer at 105 is past the
  // first tab's middle at 60, so the marker is expected at 114.
  const std::vector<Case> cases{
      {"left half of the first tab", first.x + 5, first.x - 4},
      {"right half of the first tab", first.x + first.width - 5, second.x - 4},
      {"past the middle of the last tab", second.x + second.width - 5, second.x + second.width + 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    point(r.x + c.x, r.y + own.tab_strip_height / 2);
    const gpu::DrawList list = draw();
    ASSERT_EQ(list.rects.size(), 2U) << "the marker and the label, no split zone";
    const gpu::RectInstance& marker = list.rects[0];
    // The marker is 2 px wide, so 1 px is taken off to centre it, and it stops 4 px short of the
    // strip's top and bottom, which makes it 8 px lower than the strip.
    EXPECT_EQ((Rect{marker.x, marker.y, marker.width, marker.height}),
              (Rect{r.x + c.marker_x - 1, r.y + 4, 2, own.tab_strip_height - 8}));
    EXPECT_EQ(colour_of(marker), kAccent);
    // The 30-px title gets the 80-px box, its text 12 px in.
    const gpu::RectInstance& box = list.rects[1];
    EXPECT_EQ((Rect{box.x, box.y, box.width, box.height}),
              (Rect{static_cast<float>(ui.pointer_x) - 40, static_cast<float>(ui.pointer_y) - 11, 80, 22}));
    ASSERT_EQ(list.glyphs.size(), 1U);
    EXPECT_FLOAT_EQ(list.glyphs[0].x, box.x + 12);
    // The box reaches 11 px above the pointer, so the glyph's y lies 16.5 px down in its 22 px
    // height.
    EXPECT_FLOAT_EQ(list.glyphs[0].y, static_cast<float>(ui.pointer_y) + 5.5F);
  }
}

TEST_F(DragFeedbackTest, ATabOverAnotherPaneShowsTheZoneOfItsBandAndALoneTabNothing) {
  ui.pointer.capture = capture::TabMove{.tab_index = 0, .pane_id = left, .started = true};
  // The lower band of the other pane: its bottom half.
  const Rect other = rect_of(right);
  point(other.x + other.width / 2, other.y + other.height * 0.9F);
  std::vector<Rect> rects = drawn();
  ASSERT_EQ(rects.size(), 1U) << "no title shaped: the zone alone";
  // Index 0 must equal the highlight that the shared zone function gives for the same pane and
  // point, so the painter cannot drift from it unnoticed.
  EXPECT_EQ(rects[0], split_drop_zone(PaneRect{right, other}, static_cast<float>(ui.pointer_x),
                                      static_cast<float>(ui.pointer_y)).highlight);
  // Compared with the pane itself as well, so the expectation does not rest on split_drop_zone
  // alone.
  EXPECT_GT(rects[0].y, other.y + other.height / 3) << "the lower half";

  // One pane holding only the dragged tab: letting go changes nothing, so
  // nothing is promised.
  ui = new_ui_state(ctx, (dir.path() / "a").string(), [] {}, 800.0F);
  // The old layout still describes the split that the new state no longer has, and left may not
  // name a pane in it, hence the new layout and focused_pane_id below.
  layout = layout_panes(ui, content);
  ui.pointer.capture = capture::TabMove{.tab_index = 0, .pane_id = ui.focused_pane_id, .started = true};
  // Near the bottom, the band that gave a zone over the other pane above. What differs is that the
  // dragged tab is the sole one of the pane under it.
  point(400, 550);
  EXPECT_TRUE(drawn().empty());
}

// The feedback promises what the release does with the same point: another
// pane's strip takes the tab at a slot, the middle of another pane takes it
// at the end, the middle of its own pane moves nothing.
TEST_F(DragFeedbackTest, ATabShowsWhereTheReleaseWouldPutIt) {
  ui.pointer.capture = capture::TabMove{.tab_index = 0, .pane_id = left, .started = true};
  const Rect own = rect_of(left), other = rect_of(right);
  Pane& target = pane(right);
  const TabStripInsets insets = pane_strip_insets(layout, PaneRect{right, other}, 800);
  const Rect tab = *tab_rect(target.tabs, 0, other.width, insets.left, insets.right, 0);

  // Five pixels in from the tab's right edge is past its middle, so the slot is the one after it:
  // 4 px beyond the tab, less 1 px to centre the marker.
  point(other.x + tab.x + tab.width - 5, other.y + target.tab_strip_height / 2);
  EXPECT_EQ(drawn(), (std::vector<Rect>{{other.x + tab.x + tab.width + 4 - 1, other.y + 4, 2,
                                          target.tab_strip_height - 8}}))
      << "the marker past the other strip's last tab";

  // The exact middle lies outside the edge bands, so the highlight is the full pane and not a part
  // of it.
  point(other.x + other.width / 2, other.y + other.height / 2);
  EXPECT_EQ(drawn(), std::vector<Rect>{other}) << "the whole other pane";

  point(own.x + own.width / 2, own.y + own.height / 2);
  EXPECT_TRUE(drawn().empty()) << "its own pane's middle";
}

TEST_F(DragFeedbackTest, ATabOverTheDividerHighlightsItGrownByItsGrabSlack) {
  ui.pointer.capture = capture::TabMove{.tab_index = 0, .pane_id = left, .started = true};
  // Two panes have one divider between them; the assertion also guards the index below.
  ASSERT_EQ(layout.dividers.size(), 1U);
  const SplitDivider& d = layout.dividers[0];
  // Five pixels beside the divider's centre. The hit test is asked first, so the drawing is
  // checked at a point that does count as the divider.
  point(d.rect.x + d.rect.width / 2 + 5, 300);
  ASSERT_TRUE(divider_at(layout, static_cast<float>(ui.pointer_x), 300).has_value()) << "what the release takes";
  const gpu::DrawList list = draw();
  ASSERT_EQ(list.rects.size(), 2U);
  // The slack is asked for at the pointer's height and added on both sides. With a slack of 12 and
  // a divider 4 wide, the wash starts 12 px to its left and is 4 + 24 = 28 wide.
  const float slack = divider_grab_slack(layout, d, 300);
  EXPECT_GE(slack, 12.0F);
  const gpu::RectInstance& wash = list.rects[0];
  EXPECT_EQ((Rect{wash.x, wash.y, wash.width, wash.height}),
            (Rect{d.rect.x - slack, d.rect.y, d.rect.width + 2 * slack, d.rect.height}));
  EXPECT_EQ(colour_of(wash), kAccent.with_alpha(0x40));
  // The opaque line comes second in the list, after the translucent wash. It is 2 px wide on the
  // divider's centre and ends 4 px short of it at both ends.
  const gpu::RectInstance& line = list.rects[1];
  EXPECT_EQ((Rect{line.x, line.y, line.width, line.height}),
            (Rect{d.rect.x + d.rect.width / 2 - 1, d.rect.y + 4, 2, d.rect.height - 8}));
  EXPECT_EQ(colour_of(line), kAccent);
}

TEST_F(DragFeedbackTest, TheDragLabelBoxIsAtLeast80WideAndCentredOnThePointer) {
  struct Case {
    float text;
    float box;
  };
  // The box is the text plus 12 px on either side, but at least 80. A text of 56 needs exactly 80,
  // and 57 is the first whole width to grow the box, to 81.
  for (const Case& c : {Case{0, 80}, Case{30, 80}, Case{56, 80}, Case{57, 81}, Case{120, 144}}) {
    SCOPED_TRACE(c.text);
    // The box is centred in both directions, so its top is 200 - 22 / 2 = 189.
    EXPECT_EQ(drag_label_box(*layout_of_width(c.text), 300, 200), (Rect{300 - c.box / 2, 189, c.box, 22}));
  }
}

TEST_F(DragFeedbackTest, TheCountBadgeGrowsWithItsDigitsAndTurnsRedWhereNothingCanDrop) {
  // Giving the digits one common width leaves the number of digits as the sole influence on the
  // badge's width.
  for (auto& digit : ui.shared_labels.digits) digit = *layout_of_width(5);
  point(100, 100);
  const gpu::Color red = gpu::Color::from_bytes(0xc0, 0x3a, 0x3a, 0xd0);
  struct Case {
    std::size_t count;
    bool no_target;
    float width;
    gpu::Color box, digits;
  };
  // The width is 5 per digit plus 16, but at least 22: one digit would need 21 and is raised to
  // 22, two need 26, four need 36. The last case also switches to the red box with opaque white
  // digits.
  const std::vector<Case> cases{
      {1, false, 22, kFloat.with_alpha(0xe6), kWhite.with_alpha(0xd9)},
      {12, false, 26, kFloat.with_alpha(0xe6), kWhite.with_alpha(0xd9)},
      {1234, true, 36, red, kWhite},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    // The badge shows the number of paths, so repeating the same path is enough to reach a count.
    ui.pointer.companions.dragged_paths.assign(c.count, "/x");
    gpu::DrawList list;
    draw_drag_count_badge(list, ui, palette, 14, c.no_target);
    ASSERT_EQ(list.rects.size(), 1U);
    const gpu::RectInstance& box = list.rects[0];
    // The badge hangs 12 px right of and below the pointer, so a pointer at 100, 100 puts it at
    // 112, 112.
    EXPECT_EQ((Rect{box.x, box.y, box.width, box.height}), (Rect{112, 112, c.width, 20}));
    EXPECT_EQ(colour_of(box), c.box);
    ASSERT_EQ(list.glyphs.size(), std::to_string(c.count).size());
    // The digits are centred as a group. For 12 they take 10 of 26 px, which leaves 8 px on the
    // left, so the first glyph is at 120.
    EXPECT_FLOAT_EQ(list.glyphs[0].x, 112 + (c.width - 5.0F * static_cast<float>(list.glyphs.size())) / 2);
    EXPECT_EQ(gpu::pack_rgba(list.glyphs[0].r, list.glyphs[0].g, list.glyphs[0].b, list.glyphs[0].a), c.digits);
  }
  // A light theme's label text.
  palette.is_light = true;
  ui.pointer.companions.dragged_paths = {"/x"};
  gpu::DrawList light;
  draw_drag_count_badge(light, ui, palette, 14, false);
  EXPECT_EQ(gpu::pack_rgba(light.glyphs[0].r, light.glyphs[0].g, light.glyphs[0].b, light.glyphs[0].a),
            kLabelText.with_alpha(0xd9));

  // A count of zero paints no badge, even when no_target is set.
  ui.pointer.companions.dragged_paths.clear();
  gpu::DrawList none;
  draw_drag_count_badge(none, ui, palette, 14, true);
  EXPECT_TRUE(none.rects.empty());
}

TEST_F(DragFeedbackTest, TheRubberBandStaysInsideItsPaneAndNeverGoesNegative) {
  const Rect r = rect_of(right);
  // The press position is local to the pane while the pointer is in window pixels, so the expected
  // rectangles add r.x and r.y to the anchor.
  ui.pointer.capture = capture::RubberBand{.press_x = 50, .press_y = 100, .pane_id = right, .started = true};
  struct Case {
    const char* where;
    float x, y;                    // window pixels
    std::optional<Rect> fill;      // none: nothing drawn
  };
  // The band spans the anchor and the pointer, with the pointer held inside the pane. Up and left
  // of it the pointer becomes the pane's corner, so the band is 50 by 100 and ends at the anchor.
  // Level with the anchor the height is 0, and then the frame is left out along with the fill.
  const std::vector<Case> cases{
      {"inside", r.x + 150, r.y + 300, Rect{r.x + 50, r.y + 100, 100, 200}},
      {"up and left out of the pane", r.x - 300, -50, Rect{r.x, r.y, 50, 100}},
      {"right and below the window", 2000, 2000, Rect{r.x + 50, r.y + 100, r.width - 50, r.height - 100}},
      {"level with the anchor", r.x + 200, r.y + 100, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    point(c.x, c.y);
    const std::vector<Rect> rects = drawn();
    if (!c.fill) {
      EXPECT_TRUE(rects.empty());
      continue;
    }
    ASSERT_EQ(rects.size(), 5U) << "the fill and four frame edges";
    EXPECT_EQ(rects[0], *c.fill);
    // Covers the four edges as well as the fill: an edge worked out from the fill must not get a
    // negative size or stick out past the pane's sides.
    for (const Rect& e : rects) {
      EXPECT_GE(e.width, 0.0F);
      EXPECT_GE(e.height, 0.0F);
      EXPECT_GE(e.x, r.x);
      EXPECT_LE(e.x + e.width, r.x + r.width);
    }
  }
}

TEST_F(DragFeedbackTest, OneFileOverAPreviewTabShowsTheDashedFrameAndPillAndTwoFilesDoNot) {
  // Replaces the right pane's active tab in place, so its id and its rectangle in the layout stay
  // valid.
  active_tab(pane(right)) = ui::new_preview_tab(ctx, {});
  const Rect r = rect_of(right);
  const float header = pane_header_height(pane_header_metrics(pane(right).tab_strip_height), false);
  ui.pointer.capture = capture::FileDrag{.tab_index = 0, .pane_id = left, .started = true};
  ui.pointer.companions.dragged_paths = {(dir.path() / "a" / "f1").string()};
  // The pill's width follows this layout: 100 + 32 = 132.
  ui.drag_label = ui::TabLabel{.text = "Release to pin f1", .layout = layout_of_width(100)};
  point(r.x + r.width / 2, r.y + r.height / 2);
  const std::vector<Rect> rects = drawn();
  // The zone starts below the pane's header, so the frame does not cover the tab strip.
  const Rect zone{r.x, r.y + header, r.width, r.height - header};
  ASSERT_GT(rects.size(), 4U);
  EXPECT_EQ(rects[0], zone);
  // Dashes 8 long and 2 thick, 6 px in; the first along the top.
  EXPECT_EQ(rects[1], (Rect{zone.x + 6, zone.y + 6, 8, 2}));
  // The pill before the badge: clamp(h − 24, 20, 30) high, hint + 32 wide.
  const Rect pill = rects[rects.size() - 3];
  // The 15 is half of the 30 px the pill gets once the zone is at least 54 high. The pill is
  // counted from the end of the list because the number of dashes depends on the zone's size.
  EXPECT_EQ(pill, (Rect{zone.x + (zone.width - 132) / 2, zone.y + zone.height / 2 - 15, 132, 30}));
  EXPECT_EQ(rects.back().x, static_cast<float>(ui.pointer_x) + 12) << "then the badge";

  // Pointer, tab and label stay as they were, so the second path alone must make the frame and the
  // pill go away.
  ui.pointer.companions.dragged_paths.push_back((dir.path() / "a" / "sub").string());
  const std::vector<Rect> two = drawn();
  EXPECT_TRUE(std::ranges::find(two, zone) == two.end());
  EXPECT_TRUE(std::ranges::find(two, pill) == two.end());
}

// A sidebar panel tab carried over the panes shows the zone it would open
// in and its title beside the pointer; with no label (over the sidebar)
// the panes show nothing.
TEST_F(DragFeedbackTest, APanelTabOverThePanesShowsItsZoneAndTitle) {
  // This drag is held in the sidebar and not in pointer.capture, so the painter has to look there
  // too.
  ui.sidebar->tab_drag = SectionTabDrag{.kind = SidebarSectionKind::Tags};
  const Rect other = rect_of(right);
  ui.pointer_x = other.x + other.width * 0.9F;
  ui.pointer_y = other.y + other.height / 2;
  // The drag is on and the pointer is already over a pane; the missing label is what keeps the
  // panes empty.
  EXPECT_TRUE(drawn().empty());
  text::FontContext fonts = text::testing::pinned_fonts();
  ui::TabContext shaping;
  // Holds fonts by reference, so fonts must live as long as shaping is used.
  shaping.shape_label = [&](std::string_view text) {
    return std::make_shared<const text::TextLayout>(text::shape_ui_label(fonts, text));
  };
  // Asserted because the checks below dereference ui.drag_label.
  ASSERT_TRUE(
      set_drag_label(ui, "Tags", shaping, static_cast<float>(ui.pointer_x), static_cast<float>(ui.pointer_y)));
  const std::vector<Rect> rects = drawn();
  ASSERT_GE(rects.size(), 2U) << "the zone, then the title's box";
  EXPECT_EQ(rects[0], split_drop_zone(PaneRect{right, other}, static_cast<float>(ui.pointer_x),
                                      static_cast<float>(ui.pointer_y)).highlight);
  // Checked against the pane too, so the side is right independently of split_drop_zone.
  EXPECT_GE(rects[0].x, other.x + other.width / 2) << "the right half";
  EXPECT_EQ(rects[1], drag_label_box(*ui.drag_label->layout, static_cast<float>(ui.pointer_x),
                                     static_cast<float>(ui.pointer_y)))
      << "the title in its box at the pointer";
}

TEST_F(DragFeedbackTest, AFileDragHighlightsTheFolderRowWithItsCountBadge) {
  const Rect r = rect_of(right);
  // This local hides the fixture's pane function for the rest of the test.
  Pane* pane = find_pane_cached(ui, right);
  const DetailsListGeometry g = details_list_geometry(*pane, r.width, r.height);
  // The path lies outside the folder, so the row under the pointer is not the dragged item itself.
  ui.pointer.companions.dragged_paths = {"/elsewhere/x"};
  ui.pointer.capture = capture::FileDrag{.tab_index = 0, .pane_id = left, .started = true};
  ui.pointer_x = r.x + 60;
  // list_top is local to the pane, and half a row more reaches the middle of the first row.
  ui.pointer_y = r.y + g.list_top + g.row_height / 2;  // the row of "sub"
  const std::vector<Rect> rects = drawn();
  ASSERT_EQ(rects.size(), 2U) << "the highlight, then the badge";
  // The highlight takes the pane's full width and not just the width of the name.
  EXPECT_EQ(rects[0], (Rect{r.x, r.y + g.list_top, r.width, g.row_height}));
  EXPECT_EQ(rects[1].x, static_cast<float>(ui.pointer_x) + 12.0F);
  EXPECT_EQ(rects[1].height, 20.0F);

  // Nowhere to drop (outside every pane): the badge alone.
  ui.pointer_x = 900;
  // An x of 900 is beyond the 800 px of content, so no pane is hit, yet the count still follows
  // the pointer.
  EXPECT_EQ(drawn().size(), 1U);
}

TEST_F(DragFeedbackTest, ADraggedColumnMarksItsSlotAndFollowsThePointerWithItsTitle) {
  Pane& p = pane(right);
  const Rect r = rect_of(right);
  // One title width for the columns makes the expected glyph position depend on alignment alone.
  for (auto& label : ui.shared_labels.column_labels) label = *layout_of_width(30);
  const PaneHeaderMetrics metrics = pane_header_metrics(p.tab_strip_height);
  const float header_top = r.y + details_header_top(0, metrics);
  const float pointer = 320;  // from the pane's left, where no column is held back

  struct Case {
    const char* what;
    std::string location;  // empty: This PC
    ColumnKind kind;
    bool right_aligned;
  };
  // Size appears twice, right-aligned in a folder and left-aligned among the drives, so alignment
  // cannot be told from the column kind by itself.
  const std::vector<Case> cases{
      {"a count in a folder", active_tab(p).location, ColumnKind::Size, true},
      {"a date in a folder", active_tab(p).location, ColumnKind::Date, false},
      {"a drive's size", "", ColumnKind::Size, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    active_tab(p).location = c.location;
    // The columns the tab's kind of location starts with, fitted to the pane.
    p.columns = store::default_column_set(c.location.empty());
    // Reset with the column set, so no width from the previous case enters the refit.
    p.name_column_width = 0.0F;
    refit_pane_columns(ui, layout);
    ui.pointer.capture = capture::ColumnMove{.pane_id = right, .kind = c.kind, .started = true};
    point(r.x + pointer, header_top + 5);
    // Read after the refit; earlier geometry would give the widths of the old columns.
    const DetailsListGeometry g = details_list_geometry(p, r.width, r.height);
    // Looked up by kind, because a column's index may differ between the two column sets.
    const auto slot = std::ranges::find(g.columns.columns, c.kind, &ColumnPosition::kind);
    ASSERT_NE(slot, g.columns.columns.end());
    const float width = slot->width;
    const gpu::DrawList list = draw();
    ASSERT_EQ(list.rects.size(), 2U);
    const gpu::RectInstance& marker = list.rects[0];
    // The marker stands 7 px left of the column's start and runs from the header's top to 2 px
    // above the pane's bottom.
    EXPECT_EQ((Rect{marker.x, marker.y, marker.width, marker.height}),
              (Rect{r.x + slot->x - 7, header_top, 2, r.y + r.height - 2 - header_top}));
    // The ghost is centred on the pointer.
    const gpu::RectInstance& ghost = list.rects[1];
    // The column's left edge when its middle is under the pointer; the ghost adds 4 px on either
    // side. A column 80 wide gives 320 - 40 = 280 from the pane's left, so the ghost runs from 276
    // to 364.
    const float x = r.x + pointer - width / 2;
    EXPECT_NEAR(ghost.x, x - 4, 0.01F);
    // The x is set to 0 on both sides because it was already checked with a tolerance, while the
    // other values must match exactly.
    EXPECT_EQ((Rect{0, ghost.y, ghost.width, ghost.height}), (Rect{0, header_top + 1, width + 8, metrics.text_line - 2}));
    ASSERT_EQ(list.glyphs.size(), 1U);
    // A right-aligned title ends at the column's right edge, so it starts its own 30 px before
    // that.
    EXPECT_NEAR(list.glyphs[0].x, c.right_aligned ? x + width - 30 : x, 0.01F);
  }

  // The header leaves the dragged column's title out; without the drag it
  // draws every title.
  active_tab(p).location = (dir.path() / "a").string();
  // Counts glyphs at the y of the header's titles. A title has a single glyph here, so the count
  // is the number of titles drawn. Fresh layers on each call keep the two counts apart.
  const auto header_titles = [&] {
    gpu::FrameLayers layers(800, 600);
    draw_details_view(view_paint_facts(ui, p, WindowPreviewLookup(ui.preview)), layers, 0, p, Rect{r.x, r.y, r.width, r.height}, metrics, 14);
    return std::ranges::count_if(layers.layers[0].glyphs, [&](const gpu::GlyphInstance& g) {
      return g.y == header_top + 0.75F * metrics.text_line;
    });
  };
  // The capture of the last case, a move of the Size column, is still set at this point.
  const auto dragging = header_titles();
  ui.pointer.capture = DragCapture{};
  EXPECT_EQ(header_titles(), dragging + 1);
}

TEST_F(DragFeedbackTest, AnOpenContextMenuMarksTheColumnShowingItsFolder) {
  Pane& p = pane(right);
  Tab& tab = active_tab(p);
  ui::switch_view_mode(tab, fs::ViewMode::Columns);
  ui::sync_column_stack(tab);
  // The steps build on each other: the view mode, then the stack of columns, then their lists. The
  // assertion below guards the reads of column_paths[0].
  fs::rebuild_column_lists(tab);
  ASSERT_FALSE(tab.column_paths.empty());
  const Rect r = rect_of(right);
  ContextMenu& menu = ui.context_menu;
  menu.open = true;
  menu.source_pane = right;
  menu.folder = tab.column_paths[0];
  // The pointer is far from the marked column and nothing is being dragged, so the mark can come
  // from the menu state alone.
  point(5, 5);

  const std::vector<Rect> rects = drawn();
  ASSERT_EQ(rects.size(), 1U);
  EXPECT_GE(rects[0].x, r.x + 2);
  // The mark is 5 px narrower than the column it stands for.
  EXPECT_FLOAT_EQ(rects[0].width, columns_view_column_width(tab, 0) - 5);
  EXPECT_GT(rects[0].y, r.y);
  EXPECT_LE(rects[0].y + rects[0].height, r.y + r.height);

  menu.folder = "/nowhere";
  EXPECT_TRUE(drawn().empty()) << "no column shows it";
  menu.folder = tab.column_paths[0];
  // The folder has just been put back, so the source pane is the one thing that differs from the
  // case that drew a mark.
  menu.source_pane = left;
  EXPECT_TRUE(drawn().empty()) << "that pane is not in the columns view";

  // Another menu opened on the pane acts on no folder.
  show_menu(menu, {}, 10, 10);
  // Open state and source pane are set as before, so the folder that show_menu cleared is what
  // keeps the mark away.
  menu.open = true;
  menu.source_pane = right;
  EXPECT_FALSE(menu.folder.has_value());
  EXPECT_TRUE(drawn().empty());
}

// A tab on its way out keeps the accent frame round its window: over empty
// desktop, where the window draws nothing else, and over another window,
// which shows the drop itself.
TEST_F(DragFeedbackTest, ATabLeavingItsWindowFramesTheWindowWhereverThePointerIs) {
  ui.pointer.capture = capture::TabMove{.tab_index = 0, .pane_id = left, .started = true};
  ui.drag_out_hint = true;
  // Outside the 800 px window, where no pane is under the pointer.
  point(900, 100);
  // The frame's top edge, 3 px thick over the full window width, stands for the whole frame.
  const Rect top{0, 0, 800, 3};
  for (const bool over_other : {false, true}) {
    ui.pointer_over_other_window = over_other;
    const std::vector<Rect> rects = drawn();
    // Searched for by value, so the check does not depend on where the edge comes in the paint
    // order.
    EXPECT_NE(std::find(rects.begin(), rects.end(), top), rects.end()) << "over another window: " << over_other;
  }
  // pointer_over_other_window is still true from the last round, so the hint alone decides here.
  ui.drag_out_hint = false;
  const std::vector<Rect> rects = drawn();
  EXPECT_EQ(std::find(rects.begin(), rects.end(), top), rects.end());
}

}  // namespace
}  // namespace quorin::ui
