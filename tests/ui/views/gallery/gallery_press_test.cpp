/*
 * Checks what the mouse does in a gallery: presses on thumbnails, check boxes, the strip's scroll
 * bar and the two chooser buttons on the stage, and drags of those buttons. Positions come from
 * the same layout functions the view uses, and the events go through the window's real press and
 * drag handlers. A press records what it grabbed in the pointer state, drag_update moves it, and
 * the release or cancel_drag ends it, so the tests must keep that order.
 */
#include <string>

#include <gtest/gtest.h>

#include "ui/views/file_view/gallery_position.h"
#include "store/settings/look_settings.h"
#include "support/ui_window_fixture.h"
#include "ui/views/gallery/gallery_pane_area.h"
#include "ui/views/gallery/gallery_split.h"
#include "ui/views/gallery/gallery_strip.h"
#include "ui/views/gallery/stage_controls.h"
#include "ui/views/gallery/side_chooser_drag.h"
#include "ui/window/drag/drag_cancel.h"
#include "ui/window/input/drag_motion.h"
#include "ui/window/input/pointer_press.h"

namespace quorin::ui {
namespace {

// A gallery of 30 files named f00..f29 in a 900 x 600 window, its strip
// along the bottom.
class GalleryPressTest : public quorin::testing::UiWindowTest {
 protected:
  // Adding 100 and dropping the first digit pads the names to two digits (7 gives 107, then "07"),
  // so sorting by name keeps the files in number order and row i is file i.
  GalleryPressTest() {
    for (int i = 0; i < 30; ++i) dir.write("a/f" + std::to_string(100 + i).substr(1), "x");
    open_window((dir.path() / "a").string(), 900.0F);
    // No test advances this clock, and the interval is fixed, so neither the machine's speed nor
    // its settings affect how presses are timed.
    ui.pointer.timing.clock = &clock;
    ui.pointer.timing.system_interval = [] { return std::optional<double>(0.5); };
    tab().view_mode = fs::ViewMode::Gallery;
    tab().gallery_details_hidden = true;
  }

  // Computed afresh on each call, because presses change the tab and with it the layout.
  Rect rect() { return layout_panes(ui, area.content).rects.front().rect; }
  // Built from the pane's size alone, so its points are relative to the pane; the helpers add the
  // pane's corner before setting the pointer.
  GalleryPaneArea at() { return gallery_pane_area(pane(), rect().width, rect().height); }
  GallerySplit split() { return gallery_split(tab(), at().area, at().bottom); }
  StripPoint item_center(std::size_t i) {
    return strip_item_center(split().strip, false, i, tab().gallery_index, store::font_size());
  }

  // A full click: the button goes down and up at the same point.
  void press(float local_x, float local_y) {
    ui.pointer_x = rect().x + local_x;
    ui.pointer_y = rect().y + local_y;
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks);
  }
  std::string path_of(std::size_t row) { return *fs::entry_path_at_row(tab(), row); }

  // The button held, moved to pane points one after another, not let go.
  void hold_and_move(const Rect& button, std::initializer_list<std::pair<float, float>> points) {
    // 11 px in from the corner lands on the button; the moves in points are measured from here.
    ui.pointer_x = rect().x + button.x + 11.0F;
    ui.pointer_y = rect().y + button.y + 11.0F;
    handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
    for (const auto& [x, y] : points) {
      ui.pointer_x = rect().x + x;
      ui.pointer_y = rect().y + y;
      drag_update(ui, area);
    }
  }
  // Lets go wherever the pointer was last put, so a drag ends over its latest point.
  void release() { handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, false, 0}, hooks); }

  base::FakeClock clock;
  PaneArea area{Rect{0, 0, 900, 600}, 900, 600};
  PointerPressHooks hooks;
};

TEST_F(GalleryPressTest, AThumbnailBecomesCurrentAndItsCheckBoxTogglesItsSelection) {
  ASSERT_EQ(tab().rows.size(), 30U);
  const StripPoint c = item_center(2);
  press(c.x, c.y);
  EXPECT_EQ(tab().cursor, path_of(2));
  EXPECT_FLOAT_EQ(tab().gallery_target, 2.0F);
  EXPECT_TRUE(tab().selection.empty());

  // The check box sits 3 px inside the thumbnail's top-left corner.
  const float side = strip_cell(split().strip, false, store::font_size()).thumb * strip_item_scale(1, 0).size;
  const StripPoint one = item_center(1);
  // 8 px from the corner is past the 3 px margin and so inside the box.
  press(one.x - side / 2.0F + 8.0F, one.y - side / 2.0F + 8.0F);
  EXPECT_TRUE(tab().selection.contains(path_of(1)));
  EXPECT_EQ(tab().cursor, path_of(2)) << "the check box leaves the current item";
  press(one.x - side / 2.0F + 8.0F, one.y - side / 2.0F + 8.0F);
  EXPECT_FALSE(tab().selection.contains(path_of(1)));
}

TEST_F(GalleryPressTest, APressOnTheStripTrackJumpsTheGalleryAndHoldsTheThumbByItsCentre) {
  const auto bar = strip_scrollbar(split().strip, 0, tab().rows.size(), tab().gallery_index, store::font_size());
  ASSERT_TRUE(bar);
  const float y = bar->track.y + bar->track.height / 2.0F;
  // The thumb is at the left while the gallery is at its first item, so a point 2 px from the
  // right end hits the bare track.
  ui.pointer_x = rect().x + bar->track.x + bar->track.width - 2.0F;
  ui.pointer_y = rect().y + y;
  handle_mouse_button(ui, ctx, area, MouseButtonEvent{PressedButton{0, 0}, true, 0}, hooks);
  // The button is still held, so the capture made by the press can be read.
  const auto* grab = std::get_if<capture::GalleryStrip>(&ui.pointer.capture);
  ASSERT_TRUE(grab);
  EXPECT_FLOAT_EQ(grab->grab, bar->thumb.width / 2.0F);
  EXPECT_FLOAT_EQ(tab().gallery_index, 29.0F) << "the thumb's centre near the end of the track";
  // Target and index are set together, so the gallery jumps without gliding.
  EXPECT_FLOAT_EQ(tab().gallery_target, 29.0F);
}

TEST_F(GalleryPressTest, TheStripChooserFloatsTheStripAndItsOpenFanPicksASide) {
  // The buttons follow the stage, which a floating strip no longer shortens.
  const auto upper = [&] { return stage_side_buttons(split().image).upper; };
  const auto press_on = [&](const Rect& r) { press(r.x + 11.0F, r.y + 11.0F); };
  press_on(upper());
  EXPECT_TRUE(tab().gallery_strip_sliding);
  press_on(upper());
  EXPECT_FALSE(tab().gallery_strip_sliding);

  // A fan at 0.3 is sliding: its sides take no press.
  tab().gallery_side_fan = 0.3F;
  press_on(gallery_side_fan_rects(upper())[3]);
  EXPECT_EQ(tab().gallery_strip_side, 0);
  // Fully open, the same spot takes the press, and the fan's fourth place stands for side 3.
  tab().gallery_side_fan = 1.0F;
  press_on(gallery_side_fan_rects(upper())[3]);
  EXPECT_EQ(tab().gallery_strip_side, 3);

  press_on(stage_side_buttons(split().image).lower);
  EXPECT_FALSE(tab().gallery_details_hidden);
}

TEST_F(GalleryPressTest, DraggingAChooserMovesItsRegionToTheSideItIsReleasedOver) {
  const Rect stage = split().image;
  const StageButtons buttons = stage_side_buttons(stage);
  const float mid_y = stage.y + stage.height / 2.0F;
  // Five pixels is still a press on the button: no drag yet.
  hold_and_move(buttons.upper, {{buttons.upper.x + 6.0F, buttons.upper.y + 11.0F}});
  EXPECT_EQ(tab().chooser_drag.kind, ChooserDragKind::None);
  // A point 4 px inside the stage's left edge, which is side 2.
  ui.pointer_x = rect().x + stage.x + 4.0F;
  ui.pointer_y = rect().y + mid_y;
  EXPECT_TRUE(drag_update(ui, area));
  EXPECT_EQ(tab().chooser_drag, (ChooserDrag{.kind = ChooserDragKind::Strip, .target = 2}));
  EXPECT_EQ(tab().gallery_strip_side, 0) << "nothing moves before the release";
  release();
  EXPECT_EQ(tab().gallery_strip_side, 2);
  EXPECT_FALSE(tab().gallery_strip_sliding) << "a drag is no click on the button";
  EXPECT_EQ(tab().chooser_drag.kind, ChooserDragKind::None);

  // The details chooser, dragged to the top edge.
  const Rect lower = stage_side_buttons(split().image).lower;
  // 3 px below the stage's top edge, which is side 1.
  hold_and_move(lower, {{lower.x - 40.0F, split().image.y + 3.0F}});
  EXPECT_EQ(tab().chooser_drag, (ChooserDrag{.kind = ChooserDragKind::Details, .target = 1}));
  release();
  EXPECT_EQ(tab().gallery_details_side, 1);
  EXPECT_TRUE(tab().gallery_details_hidden) << "it stays hidden: only its side changed";
}

TEST_F(GalleryPressTest, CancellingAChooserDragLeavesTheRegionWhereItWas) {
  const Rect stage = split().image;
  hold_and_move(stage_side_buttons(stage).upper, {{stage.x + 4.0F, stage.y + stage.height / 2.0F}});
  ASSERT_EQ(tab().chooser_drag.kind, ChooserDragKind::Strip);
  EXPECT_TRUE(cancel_drag(ui));
  EXPECT_EQ(tab().chooser_drag.kind, ChooserDragKind::None);
  // The button comes up only after the cancel, when the press must no longer count as a drag or a
  // click.
  release();
  EXPECT_EQ(tab().gallery_strip_side, 0);
  EXPECT_FALSE(tab().gallery_strip_sliding) << "the lost release clicks nothing";
}

TEST_F(GalleryPressTest, TheDraggedChoosersFanOpensAndClosesAfterwards) {
  // The drag is set by hand, as the fans depend on its kind and not on the pointer.
  tab().chooser_drag = ChooserDrag{.kind = ChooserDragKind::Details, .target = 3};
  // Steps until nothing moves any more; the limit of 200 makes a fan that never settles fail the
  // checks below instead of hanging the test.
  for (int i = 0; i < 200 && step_chooser_fans(tab(), 0.2F); ++i) {
  }
  EXPECT_FLOAT_EQ(tab().gallery_details_fan, 1.0F);
  EXPECT_FLOAT_EQ(tab().gallery_side_fan, 0.0F);
  // With the drag cleared nothing holds the fan open, so the same steps now close it.
  end_chooser_drag(tab());
  for (int i = 0; i < 200 && step_chooser_fans(tab(), 0.2F); ++i) {
  }
  EXPECT_FLOAT_EQ(tab().gallery_details_fan, 0.0F);
}

}  // namespace
}  // namespace quorin::ui
