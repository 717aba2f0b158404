/*
 * Runs real plug-in processes through the host: start and handshake, still previews, messages on a
 * session, idle shutdown and the breaker. A test installs the test plug-in in a mode that sets its
 * behaviour, then asks for a preview or takes the host and adds sessions by hand. Deadlines follow
 * the fake clock, while process exits and thread progress are awaited in real time. Beyond the
 * result, many tests check the failure count, the process and the shared memory left behind.
 */
#include "plugins/plugin_host.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <future>
#include <sstream>

#include "plugin_host_fixture.h"
#include "plugins/plugin_breaker.h"
#include "plugins/plugin_registry.h"
#include "plugins/shm_object.h"
#include "plugins/still_preview.h"
#include "support/temp_dir.h"

namespace quorin::plugins {
namespace {

using namespace std::chrono_literals;
using testing::eventually;
using testing::linked_shm_objects;
using testing::process_gone;
using HostTest = testing::PluginHostTest;

// Blocks until the plug-in answers or fails, so tests that move the clock meanwhile call it from
// another thread.
StillPreview preview(std::string_view ext, std::uint32_t page = 0) {
  return plugin_preview_decode(
      {.path = "/nowhere/file." + std::string(ext), .extension = std::string(ext), .target_px = 64, .page = page});
}

TEST_F(HostTest, StillPreviewBringsThePictureAndLeavesNoObject) {
  install("pics", "pic", "frame");
  const StillPreview still = preview("pic");
  ASSERT_TRUE(still.pixels);
  EXPECT_EQ(still.width, 6u);
  EXPECT_EQ(still.height, 4u);
  // Four bytes a pixel: 6 x 4 x 4 = 96. Byte 5 is thus the second channel of the second pixel.
  ASSERT_EQ(still.pixels->size(), 6u * 4 * 4);
  EXPECT_EQ((*still.pixels)[0], 200);
  EXPECT_EQ((*still.pixels)[5], 1);  // green of the second pixel is its index
  EXPECT_FALSE(still.page_count);
  EXPECT_EQ(linked_shm_objects(), 0u);
  EXPECT_EQ(plugin_failures("pics"), 0u);
  EXPECT_FALSE(preview("unknown").pixels);  // no plug-in for it
}

TEST_F(HostTest, PagesAreCountedAndOnlyPagedPluginsGetThem) {
  install("paged", "pgd", "pages");
  install("flat", "flt", "frame");
  const StillPreview page5 = preview("pgd", 5);
  ASSERT_TRUE(page5.pixels);
  EXPECT_EQ((*page5.pixels)[0], 205);  // the plug-in drew page 5
  // Pages count from 0, so a drawn page 5 proves at least 6 pages and overrides the smaller number
  // reported.
  EXPECT_EQ(page5.page_count, 6);      // it reported 3, but page 5 exists
  const StillPreview flat2 = preview("flt", 2);
  EXPECT_FALSE(flat2.pixels);
  EXPECT_EQ(plugin_failures("flt"), 0u);
}

// A reported error and an empty answer both leave the preview without pixels, but the plug-in did
// answer, so neither moves it towards a trip.
TEST_F(HostTest, AnswersThatAreNotFailuresCountNothing) {
  install("errs", "err", "error");
  install("empty", "emp", "nocontent");
  const StillPreview error = preview("err");
  EXPECT_FALSE(error.pixels);
  EXPECT_EQ(error.message, "cannot[31m read thisfile");  // controls and bidi marks gone
  EXPECT_FALSE(preview("emp").pixels);
  EXPECT_EQ(plugin_failures("errs"), 0u);
  EXPECT_EQ(plugin_failures("empty"), 0u);
}

TEST_F(HostTest, LateAnswerFailsKillsAndCountsOnce) {
  install("slow", "slw", "late");
  auto pending = std::async(std::launch::async, [] { return preview("slw"); });
  // Waits until the session is registered, so that its deadline is set before the clock moves. The
  // host is checked for null first, as it is recorded only once it has started.
  ASSERT_TRUE(eventually([] { return recorded_host("slow") && recorded_host("slow")->session_count() == 1; }));
  const int pid = recorded_host("slow")->pid();
  advance(9s);
  // 9 s are still within the deadline and 11 s are past it; the two moves bracket it.
  EXPECT_EQ(pending.wait_for(50ms), std::future_status::timeout);
  advance(2s);
  EXPECT_FALSE(pending.get().pixels);
  EXPECT_EQ(plugin_failures("slow"), 1u);
  EXPECT_TRUE(eventually([&] { return process_gone(pid); }));  // killed and reaped
  EXPECT_EQ(linked_shm_objects(), 0u);
}

// Two previews may both find no host and race to start one. The recorded host must then serve a
// third preview and stay the same object.
TEST_F(HostTest, ParallelPreviewsShareOneProcess) {
  install("shared", "shr", "frame");
  auto a = std::async(std::launch::async, [] { return preview("shr"); });
  auto b = std::async(std::launch::async, [] { return preview("shr"); });
  EXPECT_TRUE(a.get().pixels);
  EXPECT_TRUE(b.get().pixels);
  const auto host = recorded_host("shared");
  ASSERT_TRUE(host);
  EXPECT_TRUE(preview("shr").pixels);
  EXPECT_EQ(recorded_host("shared"), host);
}

TEST_F(HostTest, ProcessThatExitsAfterHelloIsReplacedByTheNextSession) {
  install("quitter", "qt", "crash");
  const auto first = get_or_spawn_host("quitter");
  ASSERT_TRUE(first);
  const int first_pid = (*first)->pid();
  // Both conditions matter: alive() tells what the host has noticed, process_gone that the process
  // was reaped too. Only then is the next call sure to meet a dead host.
  ASSERT_TRUE(eventually([&] { return !(*first)->alive() && process_gone(first_pid); }));
  const auto second = get_or_spawn_host("quitter");
  ASSERT_TRUE(second);
  EXPECT_NE((*second)->pid(), first_pid);
  // A session on a process that is gone or going fails without waiting out
  // its deadline (the fake clock never moves here).
  EXPECT_FALSE(preview("qt").pixels);
}

TEST_F(HostTest, OversizedFrameEndsTheReaderAndPlaybackHearsHostGone) {
  install("big", "big", "oversize");
  const auto host = get_or_spawn_host("big");
  ASSERT_TRUE(host);
  auto events = base::make_channel<PlaybackEvent>();
  (*host)->add_session(41, events);
  // Any message will do here; what counts is the frame sent back, which is too large for the
  // reader.
  ASSERT_TRUE(send_message(**host, OpenOut{.session = 41, .mode = 1, .shm_name = "x", .path = "/f"}));
  const auto event = events->recv_for(10s);
  ASSERT_TRUE(event);
  EXPECT_TRUE(std::holds_alternative<PlaybackHostGone>(*event));
  EXPECT_EQ(plugin_failures("big"), 1u);
  EXPECT_FALSE((*host)->alive());
  EXPECT_TRUE(eventually([&] { return process_gone((*host)->pid()); }));
}

TEST_F(HostTest, MessageWithATrailingByteIsSkipped) {
  install("trail", "trl", "trailing");
  const auto host = get_or_spawn_host("trail");
  ASSERT_TRUE(host);
  auto sink = base::make_channel<IncomingMessage>();
  (*host)->add_session(42, sink);
  // The plug-in maps whatever name it is sent; give it a real object.
  auto area = create_shm(64 + 4 * 64 * 64);
  ASSERT_TRUE(area);
  ASSERT_TRUE(send_message(**host, OpenOut{.session = 42, .max_width = 64, .max_height = 64, .shm_name = area->name(),
                                           .shm_size = area->size(), .path = "/f"}));
  // The first message to arrive tells the result: had the malformed one been let through, it would
  // be here in place of the frame. The reader also has to survive it to deliver the next.
  const auto first = sink->recv_for(10s);
  ASSERT_TRUE(first);
  EXPECT_TRUE(std::holds_alternative<FrameReadyIn>(*first));  // the malformed "opened" never arrived
  release_host_ref(**host, 42);
}

// A failed handshake counts as a failure and leaves no recorded host, so nothing can pick up the
// process that was refused.
TEST_F(HostTest, WrongProtocolFailsTheStartAndKillsTheProcess) {
  install("old", "old", "proto2");
  const auto host = get_or_spawn_host("old");
  ASSERT_FALSE(host);
  EXPECT_EQ(host.error(), HostError::Failed);
  EXPECT_EQ(plugin_failures("old"), 1u);
  EXPECT_FALSE(recorded_host("old"));
}

// The idle time runs from the release of the last session. The deaf host is idle from 0 s, so its
// input closes at 60 s and it is killed at 65 s. The polite one gets another session at 30 s,
// which moves its own end to 90 s. The checks fall at 61, 67 and 97 s.
TEST_F(HostTest, IdleHostIsClosedThenKilled) {
  install("polite", "pol", "frame");
  install("deaf", "deaf", "noread");
  const auto polite = get_or_spawn_host("polite");
  const auto deaf = get_or_spawn_host("deaf");
  ASSERT_TRUE(polite && deaf);
  (*polite)->add_session(1, base::make_channel<IncomingMessage>());
  (*deaf)->add_session(2, base::make_channel<IncomingMessage>());
  // Idle time starts only when the last session is released, so both hosts are given one and lose
  // it at 0 s.
  release_host_ref(**polite, 1);
  release_host_ref(**deaf, 2);
  advance(30s);
  (*polite)->add_session(3, base::make_channel<IncomingMessage>());  // a new session keeps it
  release_host_ref(**polite, 3);
  advance(31s);
  // At 61 s this shows that session 3 started the count anew; counted from the first release, the
  // 60 s would be over.
  EXPECT_TRUE((*polite)->alive());
  // The deaf one had its input closed at 60 s; it never notices, so it is killed 5 s later.
  EXPECT_TRUE((*deaf)->alive());
  advance(6s);
  EXPECT_TRUE(eventually([&] { return !(*deaf)->alive() && process_gone((*deaf)->pid()); }));
  advance(30s);  // 60 s after its last session the polite one reads end of input and leaves
  EXPECT_TRUE(eventually([&] { return !(*polite)->alive() && process_gone((*polite)->pid()); }));
}

TEST_F(HostTest, PluginThatStopsReadingNeverMakesTheSenderWait) {
  install("deaf", "deaf", "noread");
  const auto host = get_or_spawn_host("deaf");
  ASSERT_TRUE(host);
  // 100 messages of 60,000 bytes make 6 MB, far more than is expected to fit between the two
  // processes unread. The send has to return false at that point; if it waited instead, the test
  // would hang.
  const std::string long_path(60000, 'p');
  bool refused = false;
  for (int i = 0; i < 100 && !refused; ++i) {
    refused = !send_message(**host, OpenOut{.session = 1, .shm_name = "x", .path = long_path});
  }
  EXPECT_TRUE(refused);
}

TEST_F(HostTest, PluginGetsAMinimalEnvironmentNoOtherDescriptorsAndAPrivateLog) {
  // The variable is set before the preview starts the process, since an environment is handed over
  // at the start; setting it later would prove nothing.
  const auto folder = install("envy", "env", "env");
  ::setenv("QUORIN_TEST_SECRET", "hunter2", 1);
  EXPECT_TRUE(preview("env").pixels);
  ::unsetenv("QUORIN_TEST_SECRET");
  const std::string env = quorin::testing::read_file(folder / "env.txt");
  EXPECT_EQ(env.find("hunter2"), std::string::npos);
  EXPECT_NE(env.find("env HOME="), std::string::npos);
  std::istringstream lines(env);
  for (std::string line; std::getline(lines, line);) {
    if (line.starts_with("fd ")) {
      // Descriptors 0 to 2 are the standard streams; a higher number would be one leaked from this
      // process.
      EXPECT_LE(std::stoi(line.substr(3)), 2) << line;
    }
  }
  // Stopping the host first makes sure that the log is complete when it is read.
  stop_plugin_host("envy");
  EXPECT_EQ(quorin::testing::read_file(folder / "stderr.log"), "test plug-in says hello on standard error\n");
  struct stat st{};
  ASSERT_EQ(::stat((folder / "stderr.log").c_str(), &st), 0);
  // The mask keeps the permission bits and drops the file type; 0600 lets the owner alone read and
  // write.
  EXPECT_EQ(st.st_mode & 0777, 0600u);
}

// Touching a mapping beyond the end of its shrunken object raises SIGBUS, which would end the
// whole test program. Reaching the checks is therefore part of the result.
TEST_F(HostTest, ShrunkObjectFailsOnlyThatPlugin) {
  install("shrinker", "shk", "shrink");
  EXPECT_FALSE(preview("shk").pixels);
  EXPECT_EQ(plugin_failures("shrinker"), 1u);
  EXPECT_EQ(linked_shm_objects(), 0u);
}

// The first crash leaves the plug-in usable and the second trips it. The notice carries the
// display name, while the breaker itself goes by id, and a further start is refused with Tripped
// rather than Failed.
TEST_F(HostTest, CrashingPluginTripsOnTheSecondCrash) {
  install("crashy", "crs", "crashopen", "Crashy");
  EXPECT_FALSE(preview("crs").pixels);
  EXPECT_FALSE(is_tripped("crashy"));
  EXPECT_FALSE(preview("crs").pixels);
  EXPECT_TRUE(is_tripped("crashy"));
  EXPECT_EQ(take_trip_notices(), std::vector<std::string>{"Crashy"});
  EXPECT_EQ(get_or_spawn_host("crashy").error(), HostError::Tripped);
}

TEST_F(HostTest, HangingHandshakeBlocksNeitherTheBreakerNorOtherPlugins) {
  install("hang", "hng", "slowhello");
  install("quick", "qck", "frame");
  auto hanging = std::async(std::launch::async, [] { return get_or_spawn_host("hang"); });
  // Real time: the handshake has hung for a while.
  std::this_thread::sleep_for(100ms);
  // These calls would stall if the start held a lock they need while it waits for the handshake.
  EXPECT_FALSE(is_tripped("hang"));
  EXPECT_TRUE(get_or_spawn_host("quick"));
  // Shows that the quick plug-in was started while the other was still waiting, not after it.
  EXPECT_EQ(hanging.wait_for(0ms), std::future_status::timeout);
  advance(11s);
  EXPECT_FALSE(hanging.get());
  EXPECT_EQ(plugin_failures("hang"), 1u);
}

}  // namespace
}  // namespace quorin::plugins
