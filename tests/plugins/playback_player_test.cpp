/*
 * Runs a PlaybackPlayer on sessions of the test plug-in: opened, started, stepped frame by frame,
 * sought and dropped. The tests cover the clock when no audio output can be opened, and the end of
 * the player when its plug-in process is lost.
 */
#include "plugins/playback_player.h"

#include <gtest/gtest.h>

#include <fstream>

#include "plugin_host_fixture.h"
#include "plugins/audio_output.h"

namespace quorin::plugins {
namespace {

using namespace std::chrono_literals;
using testing::eventually;
using PlayerTest = testing::PluginHostTest;

// Moves the session out of the slot, which dies on return. Null means the slot holds something
// else, such as a failure, so callers assert on the result first.
std::unique_ptr<PlaybackSession> open_session(std::string_view ext) {
  auto slot = std::make_shared<PlaybackOpenSlot>();
  plugin_playback_open(
      {.path = "/clip." + std::string(ext), .extension = std::string(ext), .max_width = 8, .max_height = 8, .slot = slot});
  auto* opened = std::get_if<std::unique_ptr<PlaybackSession>>(&slot->state);
  return opened ? std::move(*opened) : nullptr;
}

TEST_F(PlayerTest, WithoutAnAudioOutputTheClockFollowsFrameTime) {
  const auto folder = install("player", "vid", "tone");
  std::ofstream(folder / "rate") << "500";  // a rate no output plays
  auto session = open_session("vid");
  ASSERT_TRUE(session);
  PlaybackPlayer player;
  const auto t0 = clock_.now();
  start_player(player, std::move(session), t0);
  EXPECT_TRUE(audio_output_failed());
  // The time point stays at t0, so the position can come from the step lengths alone: 3 x 40 ms =
  // 120,000 us.
  for (int i = 0; i < 3; ++i) step_player(player, t0, 40ms);
  EXPECT_EQ(player.position_us, 120'000u);
  ASSERT_TRUE(eventually([&] {
    // Steps of zero length let the picture arrive without moving the position it is compared with.
    step_player(player, t0, 0ms);
    return player.picture.has_value();
  }));
  EXPECT_LE(player.picture->pts_us, player.position_us);

  seek_player(player, 9'000'000, t0);
  EXPECT_EQ(player.position_us, 2'000'000u);  // the duration
  EXPECT_EQ(player.session->seek_generation->load(), 1u);

  // Both are copied first, because dropping the player ends its session; the host is still asked
  // for its count afterwards.
  const auto host = player.session->host;
  const std::uint64_t id = player.session->session_id;
  EXPECT_EQ(drop_player(player), id | (std::uint64_t{1} << 63));
  EXPECT_EQ(host->session_count(), 0u);
}

TEST_F(PlayerTest, LostPluginEndsThePlayer) {
  install("player", "vid", "tone");
  auto session = open_session("vid");
  ASSERT_TRUE(session);
  PlaybackPlayer player;
  start_player(player, std::move(session), clock_.now());
  player.session->host->kill();
  // The loss shows up in a later step and not at once, so the player is stepped until it reports
  // it.
  EXPECT_TRUE(eventually([&] {
    step_player(player, clock_.now(), 16ms);
    return player.failure.has_value();
  }));
  EXPECT_FALSE(*player.failure);  // no message of its own
  drop_player(player);
}

}  // namespace
}  // namespace quorin::plugins
