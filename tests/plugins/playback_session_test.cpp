/*
 * Opens playback sessions on the test plug-in and checks what comes back through the slot and the
 * shared region. An opening leaves either a session or a failure in the slot; the session then
 * shares its region, seek generation and playing flag with a PluginAudioSource, so play, pause and
 * seek on the session act on what the source yields. The failure tests also look at the breaker
 * count, the process and leftover shared memory.
 */
#include "plugins/playback_session.h"

#include <gtest/gtest.h>

#include <fstream>
#include <future>

#include "plugin_host_fixture.h"
#include "plugins/audio_output.h"
#include "plugins/playback_region.h"
#include "plugins/plugin_breaker.h"

namespace quorin::plugins {
namespace {

using namespace std::chrono_literals;
using testing::eventually;
using testing::linked_shm_objects;
using testing::process_gone;
using SessionTest = testing::PluginHostTest;

// plugin_playback_open returns only once the slot is finished, so a plug-in that answers late
// blocks the caller. The slot owns the session: keep it for as long as the session is used.
std::shared_ptr<PlaybackOpenSlot> open_playback(std::string_view ext) {
  auto slot = std::make_shared<PlaybackOpenSlot>();
  plugin_playback_open({.path = "/nowhere/clip." + std::string(ext),
                        .extension = std::string(ext),
                        .max_width = 64,
                        .max_height = 64,
                        .slot = slot});
  EXPECT_TRUE(slot->finished.load());
  return slot;
}

TEST_F(SessionTest, OpensPlaysSeeksAndCloses) {
  install("player", "vid", "tone");
  auto slot = open_playback("vid");
  auto* opened = std::get_if<std::unique_ptr<PlaybackSession>>(&slot->state);
  ASSERT_TRUE(opened) << "a state change before the answer must not stop the opening";
  PlaybackSession& session = **opened;
  EXPECT_EQ(session.duration_us, 2'000'000u);
  EXPECT_EQ(session.value_a, 11u);
  EXPECT_EQ(session.value_b, 12u);
  EXPECT_EQ(session.sample_rate, 48000u);
  EXPECT_TRUE(session.has_audio);
  EXPECT_TRUE(session.second_flag);

  PluginAudioSource source(session.region, session.seek_generation, session.playing, session.sample_rate);
  std::vector<float> buffer(4096);
  EXPECT_EQ(source.fill(buffer.data(), buffer.size()), 0u);  // not playing yet
  play_session(session);
  // The plug-in fills the ring from its own process, so the first samples may take a few tries.
  EXPECT_TRUE(eventually([&] { return source.fill(buffer.data(), buffer.size()) > 0; }));
  EXPECT_TRUE(eventually([&] {
    // A position of 10 s lies past the 2 s clip, so no picture is held back as too early. The
    // outer result tells of a region fault, the inner one whether there was a picture.
    const auto taken = take_video_picture(*session.region, 10'000'000, 0);
    return taken && taken->has_value();
  }));

  EXPECT_EQ(seek_session(session, 5'000'000), 2'000'000u);  // clamped to the duration
  EXPECT_EQ(session.seek_generation->load(), 1u);
  // The new generation is also stored in the shared region, where the plug-in can read it.
  EXPECT_EQ(load_u32(session.region->data() + region::kSeekRequested), 1u);
  pause_session(session);
  EXPECT_EQ(source.fill(buffer.data(), buffer.size()), 0u);

  // Copied before the reset, since `session` refers into the slot and is gone after it.
  const auto host = session.host;
  slot.reset();  // dropping the session closes it
  EXPECT_EQ(host->session_count(), 0u);
}

TEST_F(SessionTest, PluginErrorFailsTheOpeningWithItsCleanText) {
  install("refuser", "vid", "error");
  auto slot = open_playback("vid");
  const auto* failed = std::get_if<PlaybackFailedToOpen>(&slot->state);
  ASSERT_TRUE(failed);
  EXPECT_EQ(failed->message, "no video");
  // An error the plug-in reports itself is an answer, so the breaker counts nothing.
  EXPECT_EQ(plugin_failures("refuser"), 0u);
  EXPECT_EQ(linked_shm_objects(), 0u);
}

TEST_F(SessionTest, LateOpeningFailsKillsAndCounts) {
  install("sleepy", "vid", "late");
  auto pending = std::async(std::launch::async, [] { return open_playback("vid"); });
  // The clock may move only when the opening is under way; a deadline set after the move would
  // never be reached, as nothing moves the clock again.
  ASSERT_TRUE(eventually([] { return recorded_host("sleepy") && recorded_host("sleepy")->session_count() == 1; }));
  // Read while the host is still recorded, to check afterwards that this very process ended.
  const int pid = recorded_host("sleepy")->pid();
  advance(11s);
  const auto slot = pending.get();
  EXPECT_TRUE(std::holds_alternative<PlaybackFailedToOpen>(slot->state));
  EXPECT_EQ(plugin_failures("sleepy"), 1u);
  EXPECT_TRUE(eventually([&] { return process_gone(pid); }));
  EXPECT_EQ(linked_shm_objects(), 0u);
}

TEST_F(SessionTest, AbsurdCountersNeverHangThePlayer) {
  install("liar", "vid", "absurd");
  auto slot = open_playback("vid");
  auto* opened = std::get_if<std::unique_ptr<PlaybackSession>>(&slot->state);
  ASSERT_TRUE(opened);
  PlaybackSession& session = **opened;
  // Audio that is not drained shows that the plug-in has written its counters; before that there
  // would be no fault to find.
  ASSERT_TRUE(eventually([&] { return !audio_drained(*session.region); }));
  EXPECT_EQ(take_video_picture(*session.region, 0, 0).error(), RegionFault::counters);
  PluginAudioSource source(session.region, session.seek_generation, session.playing, session.sample_rate);
  play_session(session);
  float out[16];
  EXPECT_EQ(source.fill(out, 16), 0u);  // counters beyond the ring play nothing
}

}  // namespace
}  // namespace quorin::plugins
