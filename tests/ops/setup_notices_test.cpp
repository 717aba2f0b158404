/*
 * Checks that each setup request leaves an outcome in its queue and calls the wake function it was
 * given. Taking the outcomes empties the queue, so the test drains both queues before it starts
 * counting.
 */
#include "ops/jobs/setup_notices.h"

#include <gtest/gtest.h>

namespace quorin::ops {
namespace {

TEST(SetupNotices, OutcomesAreQueuedThenTheUiIsWoken) {
  (void)take_setup_outcomes();
  (void)take_integration_outcomes();
  int wakes = 0;
  const auto wake = [&] { ++wakes; };
  notify_install_done(wake);
  notify_uninstall_done(wake);
  for (std::uint8_t n = 0; n < 6; ++n) notify_integration_set(n, 1, wake);
  // Two setup calls and six integration calls make eight wakes, one for each call and none merged.
  EXPECT_EQ(wakes, 8);
  EXPECT_EQ(take_setup_outcomes(),
            (std::vector<SetupOutcome>{{SetupRequest::install, kSetupUnavailable}, {SetupRequest::uninstall, kSetupUnavailable}}));
  // The first four integrations cannot be switched on here.
  EXPECT_EQ(take_integration_outcomes(), (std::vector<IntegrationOutcome>{
                                             {0, 0, false}, {1, 0, false}, {2, 0, false}, {3, 0, false},
                                             {4, 1, false}, {5, 1, false}}));
  EXPECT_TRUE(take_setup_outcomes().empty());
}

}  // namespace
}  // namespace quorin::ops
