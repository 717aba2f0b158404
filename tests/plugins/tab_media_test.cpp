#include "plugins/tab_media.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <numbers>
#include <thread>

#include "plugin_host_fixture.h"
#include "plugins/texture_releases.h"

namespace quorin::plugins {
namespace {

using testing::eventually;
using TabMediaTest = testing::PluginHostTest;

std::shared_ptr<PlaybackOpenSlot> finished_slot(PlaybackOpenState state) {
  auto slot = std::make_shared<PlaybackOpenSlot>();
  slot->state = std::move(state);
  slot->finished = true;
  return slot;
}

TEST(TabMedia, AnOpeningTurnsItsSpinnerUntilTheOpenerAnswers) {
  auto slot = std::make_shared<PlaybackOpenSlot>();
  TabMedia media{.path = "/clip.vid", .plugin = "Player", .state = MediaOpening{.slot = slot}};
  EXPECT_TRUE(step_tab_media(media, {.dt = 0.25F, .active = true}));
  EXPECT_TRUE(step_tab_media(media, {.dt = 1.0F, .active = true}));
  const auto& opening = std::get<MediaOpening>(media.state);
  EXPECT_FLOAT_EQ(opening.elapsed, 1.25F);
  EXPECT_NEAR(opening.spinner, std::numbers::pi_v<float> / 2.0F, 1e-4F);  // a turn a second, modulo a turn

  // A refusal carries the plug-in's reason, or none.
  media.state = MediaOpening{.slot = finished_slot(PlaybackFailedToOpen{.message = "no codec"})};
  EXPECT_FALSE(step_tab_media(media, {.dt = 0.016F, .active = true}));
  EXPECT_EQ(std::get<MediaFailed>(media.state).detail, "no codec");
  media.state = MediaOpening{.slot = finished_slot(PlaybackFailedToOpen{})};
  step_tab_media(media, {.dt = 0.016F, .active = true});
  EXPECT_EQ(std::get<MediaFailed>(media.state).detail, std::nullopt);
}

TEST_F(TabMediaTest, APluginThatBreaksItsRegionFailsTheTab) {
  install("liar", "vid", "absurd");  // announces more frames than the rings hold
  std::unique_ptr<TabMedia> media =
      open_tab_media("Liar", {.path = "/clip.vid", .extension = "vid", .max_width = 8, .max_height = 8});
  ASSERT_TRUE(eventually([&] {
    step_tab_media(*media, {.dt = 0.016F, .now = clock_.now(), .active = true});
    return std::holds_alternative<MediaFailed>(media->state);
  }));
  EXPECT_EQ(std::get<MediaFailed>(media->state).detail, std::nullopt);
  EXPECT_FALSE(media->new_frame);
}

TEST_F(TabMediaTest, APlayingTabShowsPicturesPausesInTheBackgroundAndReleasesItsTexture) {
  const auto folder = install("player", "vid", "tone");
  std::ofstream(folder / "rate") << "500";  // a rate no output plays: the wall clock runs
  auto slot = std::make_shared<PlaybackOpenSlot>();
  plugin_playback_open({.path = "/clip.vid", .extension = "vid", .max_width = 8, .max_height = 8, .slot = slot});
  TabMedia media{.path = "/clip.vid", .plugin = "Player", .state = MediaOpening{.slot = slot}};
  const auto now = clock_.now();
  EXPECT_TRUE(step_tab_media(media, {.dt = 0.016F, .now = now, .active = true}));
  auto* playing = std::get_if<MediaPlaying>(&media.state);
  ASSERT_NE(playing, nullptr);
  const std::uint64_t texture = playback_texture_key(*playing->player.session);
  EXPECT_EQ(texture >> 63, 1U);
  ASSERT_TRUE(eventually([&] {
    step_tab_media(media, {.dt = 0.016F, .now = now, .active = true});
    return media.new_frame.has_value();
  }));
  EXPECT_EQ(media.new_frame->pixels.size(), std::size_t{media.new_frame->width} * media.new_frame->height * 4);
  EXPECT_GT(media.fade, 0.0F);  // fading in
  EXPECT_TRUE(step_tab_media(media, {.dt = 0.2F, .now = now, .active = true}));
  EXPECT_FLOAT_EQ(media.fade, 1.0F);

  // In a tab that is not its pane's active one, playback pauses and stays
  // paused when the tab comes back.
  EXPECT_FALSE(step_tab_media(media, {.dt = 0.016F, .now = now, .active = false}));
  EXPECT_FALSE(playing->player.playing);
  // The plug-in answers play and pause in turn; on a loaded machine its
  // answer to the first play can come after the pause. Let the answers
  // settle while the tab stays in the background.
  const auto settle_until = std::chrono::steady_clock::now() + std::chrono::milliseconds(300);
  while (std::chrono::steady_clock::now() < settle_until) {
    step_tab_media(media, {.dt = 0.016F, .now = now, .active = false});
    // Real time: the plug-in process answers in its own time.
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_FALSE(playing->player.playing);
  const std::uint64_t position = playing->player.position_us;
  step_tab_media(media, {.dt = 0.5F, .now = now, .active = true});
  EXPECT_FALSE(playing->player.playing);
  EXPECT_EQ(playing->player.position_us, position);

  // Leaving the playing state queues the picture texture for release.
  take_texture_releases();
  media.state = MediaFailed{};
  EXPECT_EQ(take_texture_releases(), std::vector<std::uint64_t>{texture});
}

TEST_F(TabMediaTest, AnOpenedTabPlaysAndItsBarPausesSeeksAndResumesThePlayer) {
  const auto folder = install("player", "vid", "tone");
  std::ofstream(folder / "rate") << "500";  // a rate no output plays: the wall clock runs
  std::unique_ptr<TabMedia> media =
      open_tab_media("Player", {.path = "/clip.vid", .extension = "vid", .max_width = 8, .max_height = 8});
  ASSERT_TRUE(std::holds_alternative<MediaOpening>(media->state)) << "the opener runs on its own thread";
  const auto now = clock_.now();
  ASSERT_TRUE(eventually([&] {
    step_tab_media(*media, {.dt = 0.016F, .now = now, .active = true});
    return std::holds_alternative<MediaPlaying>(media->state);
  }));
  PlaybackPlayer& player = std::get<MediaPlaying>(media->state).player;
  EXPECT_TRUE(player.playing);

  pause_tab_media(*media);
  EXPECT_FALSE(player.playing);
  EXPECT_FALSE(player.session->playing->load());
  seek_tab_media(*media, 9'000'000, now);
  EXPECT_EQ(player.position_us, 2'000'000U) << "clamped to the duration";
  EXPECT_EQ(player.session->seek_generation->load(), 1U);
  seek_tab_media(*media, 500'000, now);
  resume_tab_media(*media, now);
  EXPECT_TRUE(player.playing);
  EXPECT_TRUE(player.session->playing->load());
  EXPECT_EQ(player.position_us, 500'000U) << "the clock goes on from where it was put";
}

TEST_F(TabMediaTest, APluginThatRefusesTheFileFailsTheTab) {
  install("player", "vid", "error");
  std::unique_ptr<TabMedia> media = open_tab_media("Player", {.path = "/clip.vid", .extension = "vid"});
  ASSERT_TRUE(eventually([&] {
    step_tab_media(*media, {.dt = 0.016F, .now = clock_.now(), .active = true});
    return std::holds_alternative<MediaFailed>(media->state);
  }));
  EXPECT_TRUE(std::get<MediaFailed>(media->state).detail.has_value()) << "with the plug-in's reason";
  // The controls leave a tab without a player alone.
  pause_tab_media(*media);
  resume_tab_media(*media, clock_.now());
  EXPECT_TRUE(std::holds_alternative<MediaFailed>(media->state));
}

}  // namespace
}  // namespace quorin::plugins
