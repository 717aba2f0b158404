/*
 * Checks the pieces that threads use to work together: the channel, thread names, the cancel token
 * and the fake clock. The channel tests cover order, capacity, closing and timing out. The
 * remaining tests are independent of them and of each other.
 */
#include "base/channel.h"

#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "base/cancel_token.h"
#include "base/clock.h"
#include "base/named_thread.h"
#include "support/thread_name.h"

namespace quorin::base {
namespace {

TEST(Channel, ManyProducersDeliverEverythingInPerProducerOrder) {
  Channel<std::pair<int, int>> ch;
  std::vector<std::thread> producers;
  for (int p = 0; p < 4; ++p) {
    producers.emplace_back([&ch, p] {
      for (int i = 0; i < 500; ++i) ch.send({p, i});
    });
  }
  for (auto& t : producers) t.join();
  // Closing keeps what is already queued: the loop below still drains it, and `recv` gives nullopt
  // only after that. Without the close the last `recv` would wait for ever.
  ch.close();
  std::vector<int> next(4, 0);
  int total = 0;
  while (auto v = ch.recv()) {
    // Producers may interleave freely, but each one's numbers must arrive as 0, 1, 2 and so on; 4
    // × 500 gives the total of 2000.
    EXPECT_EQ(v->second, next[v->first]++);
    ++total;
  }
  EXPECT_EQ(total, 2000);
}

TEST(Channel, OneSlotChannelRefusesASecondValueAndClosedChannelAcceptsNothing) {
  Channel<int> slot(1);
  EXPECT_TRUE(slot.try_send(1));
  EXPECT_FALSE(slot.try_send(2));
  EXPECT_EQ(slot.try_recv(), 1);
  EXPECT_EQ(slot.try_recv(), std::nullopt);
  slot.close();
  EXPECT_FALSE(slot.send(3));
  EXPECT_EQ(slot.recv(), std::nullopt);
}

TEST(Channel, RecvForGivesUpWhenNothingArrives) {
  Channel<int> ch;
  // The channel stays open and has no sender, so only the timeout can end this call.
  EXPECT_EQ(ch.recv_for(std::chrono::milliseconds(1)), std::nullopt);
}

TEST(NamedThread, LinuxNamesAreCutAtFifteenBytesOnACharacterBoundary) {
  EXPECT_EQ(os_thread_name("gpu-warmup"), "gpu-warmup");
  EXPECT_EQ(os_thread_name("plugin-registry-warm"), "plugin-registry");
  EXPECT_EQ(os_thread_name("quorin-stats-slow-12"), "quorin-stats-sl");
  // 14 ASCII bytes then a 3-byte character: the character is dropped whole.
  EXPECT_EQ(os_thread_name("abcdefghijklmn\xE4\xB8\x96"), "abcdefghijklmn");
}

TEST(NamedThread, SpawnedThreadCarriesItsName) {
  std::string seen;
  auto t = spawn_named("boot-watchdog", [&] { seen = quorin::testing::current_thread_name(); });
  ASSERT_TRUE(t.has_value());
  // Joining first makes the thread's write to `seen` complete and visible before it is read.
  t->join();
  EXPECT_EQ(seen, "boot-watchdog");
}

TEST(CancelToken, CopiesShareTheFlag) {
  CancelToken a;
  CancelToken b = a;
  EXPECT_FALSE(b.cancelled());
  a.cancel();
  EXPECT_TRUE(b.cancelled());
  EXPECT_TRUE(a.same_as(b));
  EXPECT_FALSE(a.same_as(CancelToken{}));
}

TEST(FakeClock, MovesOnlyWhenAdvanced) {
  FakeClock clock(WallTime{} + std::chrono::seconds(1000));
  const auto t0 = clock.now();
  EXPECT_EQ(clock.now(), t0);
  clock.advance(std::chrono::seconds(5));
  EXPECT_EQ(clock.now() - t0, std::chrono::seconds(5));
  // 1000 seconds at the start plus the 5 advanced; real time passing adds nothing.
  EXPECT_EQ(clock.unix_seconds(), 1005);
}

}  // namespace
}  // namespace quorin::base
