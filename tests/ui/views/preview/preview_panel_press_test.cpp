/*
 * Checks where the card's button strip and the player bar place their parts, and what a single
 * press on the panel does. The press tests fill a PreviewPanelState by hand, press a point and
 * compare the returned PreviewPress with the lines collected by a recording action object. The
 * last test uses TabPreviewActions instead, so presses reach a real tab, its drag capture and the
 * sound settings. The state is a plain snapshot, so a test must copy changes such as a new zoom
 * back into it before the next press.
 */
#include "ui/views/preview/preview_panel_press.h"

#include "fs/tabs/file_tab_build.h"
#include "store/settings/settings_reset.h"
#include "store/settings/settings_signals.h"
#include "store/settings/settings_table.h"
#include "ui/views/preview/tab_preview_actions.h"
#include "ui/views/file_view/tab_build.h"
#include "ui/views/file_view/tab_context.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quorin::ui {
namespace {

// Records every action as a line, so a test reads what one press did.
class RecordedActions final : public PreviewPanelActions {
 public:
  std::vector<std::string> done;
  void open_playback(const PlaybackRequestSize& s) override {
    done.push_back("open " + std::to_string(s.max_width) + "x" + std::to_string(s.max_height) + "@" +
                   std::to_string(s.scale_milli));
  }
  void pause() override { done.emplace_back("pause"); }
  void seek(std::uint64_t us) override { done.push_back("seek " + std::to_string(us)); }
  void resume() override { done.emplace_back("resume"); }
  void set_volume(std::uint32_t v) override { done.push_back("volume " + std::to_string(v)); }
  void set_muted(bool m) override { done.push_back(m ? "mute" : "unmute"); }
  void zoom_in() override { done.emplace_back("zoom in"); }
  void zoom_out() override { done.emplace_back("zoom out"); }
  void rotate(int q) override { done.push_back("rotate " + std::to_string(q)); }
  // The position is dropped, so these lines show that a pan began but not where.
  void start_pan(float, float) override { done.emplace_back("pan"); }
};

using Lines = std::vector<std::string>;

TEST(CardControls, TheStripAndThePlayerBarSitWhereTheirPartsSay) {
  const Rect card{100, 50, 400, 300};
  const auto b = media_bar_layout(card);
  EXPECT_EQ(b[4], (Rect{456, 306, 30, 30}));  // 44 px inside the right and bottom edges
  // The row is laid out leftwards from button 4, the handle, with gaps of 12, 8, 12 and 8 px: x
  // runs 456, 414, 376, 334, 296.
  EXPECT_EQ(b[3].x, 456 - 12 - 30);
  EXPECT_EQ(b[2].x, b[3].x - 8 - 30);
  EXPECT_EQ(b[1].x, b[2].x - 12 - 30);
  EXPECT_EQ(b[0].x, b[1].x - 8 - 30);
  // The handle answers with 6 px of slack; the row only once revealed past 0.05.
  EXPECT_TRUE(media_bar_hit(card, 450, 300, 0));
  EXPECT_FALSE(media_bar_hit(card, 449, 300, 0));
  EXPECT_FALSE(media_bar_hit(card, b[1].x + 5, 310, 0.05F));
  EXPECT_TRUE(media_bar_hit(card, b[0].x - 6, 310, 0.06F));
  // On this card the handle would span x 13 to 43 and y 156 to 186, so the point lies inside it.
  // The miss comes from the card being too narrow, even with the strip fully revealed.
  EXPECT_FALSE(media_bar_hit({0, 0, 57, 200}, 15, 170, 1));

  const float t = 40;
  const auto bar = player_bar_layout(card, t);
  ASSERT_TRUE(bar.has_value());
  // The bar keeps 12 px from the left, right and bottom edges: 400 - 24 = 376 wide, ending at 338
  // where the card ends at 350.
  EXPECT_EQ(bar->bar, (Rect{112, 298, 376, 40}));
  EXPECT_EQ(bar->volume, (Rect{112 + 376 - 70, 316, 56, 4}));
  EXPECT_EQ(bar->seek.x + bar->seek.width, bar->total_x - 10);
  // The least width is 80 + 242 + 24 = 346, so 345 gives no bar.
  EXPECT_EQ(player_bar_layout({0, 0, 2 * t + 242 + 24 - 1, 300}, t), std::nullopt);
  EXPECT_EQ(player_bar_layout({0, 0, 400, 103}, t), std::nullopt);
  EXPECT_EQ(player_bar_layout({0, 0, 2000, 300}, t)->bar.width, 560);
}

TEST(PreviewPanelPress, ThePlayButtonOpensPlaybackAtThePanelsDeviceSize) {
  PreviewPanelState s;
  s.panel = Rect{10, 20, 300, 200};
  s.display_scale = 2;
  s.plugin_media = true;
  // The button is a 64 px square around the panel's centre (160, 120). Its edges count: 128 to 192
  // across and 88 to 152 down.
  const struct {
    float x, y;
    PreviewPress press;
  } cases[] = {{128, 88, PreviewPress::Repaint}, {192, 152, PreviewPress::Repaint},
               {127, 88, PreviewPress::NotHandled}, {128, 153, PreviewPress::NotHandled}};
  for (const auto& c : cases) {
    RecordedActions act;
    EXPECT_EQ(preview_panel_press(s, c.x, c.y, act), c.press) << c.x << "," << c.y;
    EXPECT_EQ(act.done, c.press == PreviewPress::Repaint ? Lines{"open 600x400@2000"} : Lines{});
  }
  // Each side is scaled first and then held between 64 and 2560: 4000 * 1.5 = 6000 becomes 2560,
  // and 30 * 1.5 = 45 becomes 64. The scale itself travels in thousandths.
  EXPECT_EQ(playback_request_size({0, 0, 20, 20}, 1), (PlaybackRequestSize{64, 64, 1000}));
  EXPECT_EQ(playback_request_size({0, 0, 4000, 30}, 1.5F), (PlaybackRequestSize{2560, 64, 1500}));
}

TEST(PreviewPanelPress, PlayerBarPressesDriveThePlayer) {
  PreviewPanelState s;
  s.panel = Rect{0, 0, 400, 300};
  s.playback = PreviewPanelState::Playback::Playing;
  // Not playing, and at the end of a clip of 10 seconds in microseconds. That is why play has to
  // seek to 0 before it resumes.
  s.player = PreviewPanelState::Player{false, true, 10'000'000};
  s.player_bar = player_bar_layout(*s.panel, 40);
  s.volume = 20;
  // The thin sliders also answer to presses a little above or below them, as the volume and seek
  // cases try. The volume press is 42 of 56 px along, so 75, and it unmutes because the state
  // starts out muted.
  s.muted = true;
  const PlayerBarLayout& bar = *s.player_bar;
  const float mid = bar.bar.y + 20;
  const struct {
    const char* what;
    float x, y;
    Lines done;
  } cases[] = {
      {"play at the end", bar.play.x + 5, mid, {"seek 0", "resume"}},
      {"volume at three quarters", bar.volume.x + 42, bar.volume.y - 8, {"volume 75", "unmute"}},
      {"mute", bar.mute.x + 11, mid, {"unmute"}},
      {"seek at the middle", bar.seek.x + bar.seek.width / 2, mid + 9, {"seek 5000000"}},
      {"bare bar", bar.bar.x + 2, bar.bar.y + 2, {}},
  };
  for (const auto& c : cases) {
    RecordedActions act;
    EXPECT_EQ(preview_panel_press(s, c.x, c.y, act), PreviewPress::Repaint) << c.what;
    EXPECT_EQ(act.done, c.done) << c.what;
  }
  // The end flag is still set, so this shows that a running player is paused rather than
  // restarted.
  s.player->playing = true;
  RecordedActions act;
  preview_panel_press(s, bar.play.x + 5, mid, act);
  EXPECT_EQ(act.done, Lines{"pause"});
}

TEST(PreviewPanelPress, CardButtonsActByFileKindAndRevealAndPanningNeedsAZoom) {
  PreviewPanelState s;
  s.has_item = true;
  s.shows_card = true;
  s.card = Rect{0, 0, 400, 300};
  s.decoded_preview_shown = true;
  s.on_picture = true;
  const auto b = media_bar_layout(*s.card);
  // Presses the middle of a 30 px button. The state is captured by reference and changed between
  // calls, so the order of the steps below matters.
  auto press = [&](std::size_t button, Lines expected, PreviewPress outcome, const char* what) {
    RecordedActions act;
    EXPECT_EQ(preview_panel_press(s, b[button].x + 15, b[button].y + 15, act), outcome) << what;
    EXPECT_EQ(act.done, expected) << what;
  };
  s.strip_reveal = 1;
  press(0, {"zoom out"}, PreviewPress::Repaint, "zoom out on text");
  press(1, {"zoom in"}, PreviewPress::Repaint, "zoom in on text");
  // Unchanged rather than NotHandled: the button takes the press even though text cannot be
  // rotated.
  press(2, {}, PreviewPress::Unchanged, "rotate on text");
  s.is_pdf = true;
  press(2, {"rotate -1"}, PreviewPress::Repaint, "rotate left on a PDF");
  s.is_pdf = false;
  s.media_or_previewable = true;
  press(3, {"rotate 1"}, PreviewPress::Repaint, "rotate right on a picture");
  press(4, {}, PreviewPress::Repaint, "the handle");
  // A partly revealed strip swallows the press without acting, so it neither zooms nor starts a
  // pan.
  s.strip_reveal = 0.4F;
  press(1, {}, PreviewPress::Repaint, "half hidden strip");
  // At exactly 0.05 the strip still counts as hidden, so the press falls through to the picture,
  // which pans only when zoomed beyond 1.
  s.strip_reveal = 0.05F;
  s.zoom = 1.0F;
  press(1, {}, PreviewPress::NotHandled, "hidden strip, zoom 1");
  s.zoom = 1.25F;
  press(1, {"pan"}, PreviewPress::Repaint, "hidden strip, zoomed");
  s.decoded_preview_shown = false;
  press(1, {}, PreviewPress::NotHandled, "nothing decoded");
}

// Stands in for the player that TabPreviewActions requires. Volume and mute are not among these
// calls; the test below finds them in the settings.
class NoPlayback final : public PlaybackControl {
 public:
  void open(const PlaybackRequestSize&) override {}
  void pause() override {}
  void seek(std::uint64_t) override {}
  void resume() override {}
};

TEST(PreviewPanelPress, PressesChangeTheTabsItemRotationZoomPanAndTheSoundSettings) {
  // The settings outlive a test, and a failed ASSERT returns before the reset at the end, so the
  // defaults are restored here too.
  store::reset_all_settings_for_tests();
  Tab tab = ui::build_file_tab(ui::TabContext{}, "/nowhere", {});
  DragCapture capture;
  NoPlayback playback;
  TabPreviewActions act(tab, "/nowhere/a.mp4", 7, capture, playback);
  PreviewPanelState s;
  s.has_item = true;
  s.shows_card = true;
  s.card = Rect{0, 0, 400, 300};
  s.strip_reveal = 1;
  s.media_or_previewable = true;
  const auto b = media_bar_layout(*s.card);
  auto press_button = [&](std::size_t i) { return preview_panel_press(s, b[i].x + 1, b[i].y + 1, act); };
  EXPECT_EQ(press_button(2), PreviewPress::Repaint);
  EXPECT_EQ(tab.item_rotations.at("/nowhere/a.mp4"), -1.0F);
  for (int i = 0; i < 4; ++i) press_button(2);
  // Turns add up without wrapping: five presses to the left give -5, not -1.
  EXPECT_EQ(tab.item_rotations.at("/nowhere/a.mp4"), -5.0F);
  press_button(1);
  EXPECT_FLOAT_EQ(tab.zoom, 1.25F);

  s.decoded_preview_shown = true;
  s.on_picture = true;
  // Panning is decided by the zoom in the state, not the tab's, so the 1.25 just reached must be
  // copied over.
  s.zoom = tab.zoom;
  tab.preview_pan_x = 12;
  EXPECT_EQ(preview_panel_press(s, 100, 100, act), PreviewPress::Repaint);
  ASSERT_TRUE(std::holds_alternative<capture::PreviewPan>(capture));
  EXPECT_EQ(capture_kind(capture), 14);
  EXPECT_EQ(std::get<capture::PreviewPan>(capture).pan_x, 12);
  EXPECT_EQ(std::get<capture::PreviewPan>(capture).pane_id, 7u);

  // The volume slider at three quarters sets 75 and unmutes, each a change of the settings.
  s.panel = Rect{0, 0, 400, 300};
  s.playback = PreviewPanelState::Playback::Playing;
  s.player_bar = player_bar_layout(*s.panel, 40);
  ASSERT_TRUE(store::preview_muted.set(true));
  s.muted = true;
  s.volume = store::preview_volume();
  // Read after the test's own change to the mute, so the growth checked below comes from the
  // press.
  const std::uint64_t generation = store::settings_generation();
  const Rect volume = s.player_bar->volume;
  preview_panel_press(s, volume.x + volume.width * 0.75F, volume.y + 2, act);
  EXPECT_EQ(store::preview_volume(), 75u);
  EXPECT_FALSE(store::preview_muted());
  EXPECT_GT(store::settings_generation(), generation);
  store::reset_all_settings_for_tests();
}

}  // namespace
}  // namespace quorin::ui
