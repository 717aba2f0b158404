/*
 * Paints the whole top layer into a 1000 by 700 frame and reads back the rectangles and glyphs of
 * layer 3, to check where the toasts and the transfer pill land. Ages and animation positions are
 * set by hand, so no test has to step time. Shapes are recognised by their radius, their height or
 * their place in the draw order, so a change to any of these in the painting code shows up here.
 * The hover state is shared beyond a single window state, so the test that uses it resets it
 * before and after.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "base/fatal.h"
#include "text/shape_text.h"
#include "ui/kit/paint/label_hover.h"
#include "ui/overlays/toasts/toast_area.h"
#include "ui/overlays/toasts/toast_layout.h"
#include "ui/window/frame/top_layer_frame.h"
#include "ui/overlays/toplayer/top_layer_paint.h"
#include "ui/window/state/ui_state.h"

namespace quorin::ui {
namespace {

constexpr float kLayerW = 1000.0F;
constexpr float kLayerH = 700.0F;

// Built on the first call and shared by the tests that follow. The dereference at the end relies
// on base::fatal not returning.
text::FontContext& fonts() {
  static auto context = text::FontContext::create();
  if (!context) base::fatal(context.error());
  return *context;
}

// The texts fill the struct by position, so their order must follow its fields.
TransferPillLabels pill_labels() {
  auto shape = [](const char* s) { return text::shape_ui_label(fonts(), s); };
  return TransferPillLabels{shape("Transfers"), shape("Clear finished"), shape("Pause"), shape("Resume"),
                            shape("Cancel"),    shape("All done"),       shape("Counting…")};
}

// Job ids start at 1 on each call, so a second call for the same pill would repeat them.
void add_jobs(TransferPill& pill, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    TransferRow row;
    row.job = std::make_shared<ops::FileJob>(i + 1, ops::FileJobKind::Copy, "a", "b", 1);
    pill.rows.push_back(std::move(row));
  }
}

gpu::FrameLayers paint(const UiState& ui) {
  gpu::FrameLayers frame(static_cast<std::uint32_t>(kLayerW), static_cast<std::uint32_t>(kLayerH));
  draw_top_layer(frame, ui, store::ThemePalette{}, 14);
  return frame;
}

// Each shown toast draws one frame of radius 8.
std::vector<float> toast_frame_tops(const gpu::FrameLayers& frame) {
  std::vector<float> tops;
  for (const auto& r : frame.layers[3].rects) {
    // The pill's frame must not share this radius: the lift test draws both and expects exactly
    // one match.
    if (r.radius == 8.0F) tops.push_back(r.y);
  }
  return tops;
}

void add_shown_toasts(UiState& ui, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) {
    // The same text each time still gives separate toasts; the drawing test needs six of them to
    // see that two are left out.
    push_toast(ui.toasts, ToastKind::Neutral, "t");
    ui.toasts.toasts.back().age = 1.0F;
  }
}

TEST(TopLayerToasts, OnlyTheFourNewestAreDrawnNewestLowest) {
  UiState ui;
  add_shown_toasts(ui, 6);
  const std::vector<float> tops = toast_frame_tops(paint(ui));
  // In draw order, from the top down: 512, 554, 596 and 638, one toast every 42 px.
  EXPECT_EQ(tops, (std::vector<float>{kLayerH - 188, kLayerH - 146, kLayerH - 104, kLayerH - 62}));
}

TEST(TopLayerToasts, TheTransferPillLiftsTheToastsAboveIt) {
  UiState ui;
  add_shown_toasts(ui, 1);
  add_jobs(ui.transfer_pill, 1);
  ui.transfer_pill.appear.position = 1.0F;
  // Collapsed, the pill is 34 px high; toasts keep 20 px more above it.
  EXPECT_EQ(toast_area(ui.transfer_pill, kLayerW, kLayerH).height, kLayerH - 54);
  const std::vector<float> tops = toast_frame_tops(paint(ui));
  ASSERT_EQ(tops.size(), 1u);
  // The area now ends at 646, and the toast keeps its usual 62 px from that edge: 700 - 54 - 62 =
  // 584.
  EXPECT_EQ(tops[0], kLayerH - 54 - 62);
  // Painting and hit testing must use the same lifted area, so a point 2 px inside the expected
  // rectangle has to hit.
  const Rect drawn = toast_rect(ui.toasts, 0, kLayerW, kLayerH - 54);
  EXPECT_TRUE(
      toast_hit(ui.toasts, kLayerW, toast_area(ui.transfer_pill, kLayerW, kLayerH).height, drawn.x + 2, drawn.y + 2));
}

TEST(TopLayerToasts, AToastUnderThePointerTakesTheTooltipFromTheLabelBeneath) {
  UiState ui;
  add_shown_toasts(ui, 1);
  const Rect r = toast_rect(ui.toasts, 0, kLayerW, kLayerH);
  LabelHoverState& hover = label_hover_state();
  hover = LabelHoverState{};
  hover.pointer_inside = true;
  hover.pointer_x = r.x + 3;
  hover.pointer_y = r.y + 3;
  // An empty record is enough, since the test only asks whether one is still there after painting.
  hover.record = TruncatedLabelHover{};
  // Called for its effect on the hover state; the frame itself is dropped.
  paint(ui);
  EXPECT_FALSE(hover.record);
  hover = LabelHoverState{};
}

TEST(TransferPillPaint, HalfExpandedShowsOnlyItsFrame) {
  UiState ui;
  // With the labels present, the missing glyphs below come from the half-open state and not from
  // missing texts.
  ui.transfer_pill.labels = pill_labels();
  add_jobs(ui.transfer_pill, 2);
  ui.transfer_pill.appear.position = 1.0F;
  ui.transfer_pill.expansion.position = 0.5F;
  const gpu::FrameLayers frame = paint(ui);
  EXPECT_EQ(frame.layers[3].rects.size(), 2u);
  EXPECT_TRUE(frame.layers[3].glyphs.empty());
}

TEST(TransferPillPaint, ExpandedItListsTheLastFiveJobs) {
  UiState ui;
  ui.transfer_pill.labels = pill_labels();
  add_jobs(ui.transfer_pill, 7);
  ui.transfer_pill.appear.position = 1.0F;
  ui.transfer_pill.expansion.position = 1.0F;
  const Rect pill = transfer_pill_rect(ui.transfer_pill, kLayerW, kLayerH);
  EXPECT_EQ(pill.height, 34 + 56 * 5 + 6);
  const gpu::FrameLayers frame = paint(ui);
  // The frame, then one progress track per listed row (jobs still counting
  // have not started their sweep at age 0).
  std::vector<float> tracks;
  for (const auto& r : frame.layers[3].rects) {
    if (r.height == 3.0F) tracks.push_back(r.y - pill.y);
  }
  // The first track lies 27 px into the first row, 34 + 27 = 61, and each further row adds 56.
  EXPECT_EQ(tracks, (std::vector<float>{61, 117, 173, 229, 285}));
}

TEST(TransferPillPaint, CollapsedItShowsTheOverallProgress) {
  UiState ui;
  add_jobs(ui.transfer_pill, 2);
  ui.transfer_pill.appear.position = 1.0F;
  // Progress is summed over bytes: (100 + 100) / (300 + 100) = 0.5. Averaging the two jobs' own
  // fractions would give about 0.67 instead.
  ui.transfer_pill.rows[0].job->total_bytes = 300;
  ui.transfer_pill.rows[0].job->done_bytes = 100;
  ui.transfer_pill.rows[1].job->total_bytes = 100;
  ui.transfer_pill.rows[1].job->done_bytes = 100;
  const gpu::FrameLayers frame = paint(ui);
  const auto& rects = frame.layers[3].rects;
  ASSERT_EQ(rects.size(), 4u);  // frame, fill, track, progress
  EXPECT_FLOAT_EQ(rects[2].width, 52);
  EXPECT_FLOAT_EQ(rects[3].width, 52 * 0.5F);
}

}  // namespace
}  // namespace quorin::ui
