#include "ui/window/frame/memory_watch.h"

#include <vector>

#include <gtest/gtest.h>

#include "ops/jobs/activity_notice.h"
#include "store/settings/settings_reset.h"

namespace quorin::ui {
namespace {

using store::ActivityKind;

constexpr std::uint64_t kMiB = 1024 * 1024;

class CacheNotices : public ::testing::Test {
 protected:
  CacheNotices() { reset(); }
  ~CacheNotices() override { reset(); }
  static void reset() {
    store::reset_all_settings_for_tests();
    ops::take_activity_notices();
  }
};

// Preview textures against 160 MiB and text previews against 64 MiB, frame
// after frame: each notice shows once at 90 % and again only after its cache
// fell to 75 %; the notice names the budget in MiB.
TEST_F(CacheNotices, EachShowsOnceAtNinetyPercentAndAgainAfterFallingToThreeQuarters) {
  struct Frame {
    std::uint64_t textures_mib;
    std::uint64_t text_mib;
    std::vector<ActivityKind> shown;
  };
  const Frame frames[] = {
      {144, 10, {ActivityKind::mem_gpu}},  // exactly 90 %
      {150, 10, {}},
      {130, 10, {}},  // 81 %: not yet armed again
      {120, 10, {}},  // exactly 75 %: armed again
      {145, 58, {ActivityKind::mem_gpu, ActivityKind::mem_text}},
      {143, 58, {}},
      {145, 59, {}},
  };
  bool textures_armed = true;
  bool text_armed = true;
  for (std::size_t i = 0; i < std::size(frames); ++i) {
    const Frame& f = frames[i];
    check_cache_notices({f.textures_mib * kMiB, 160 * kMiB}, textures_armed, {f.text_mib * kMiB, 64 * kMiB},
                        text_armed);
    std::vector<ActivityKind> shown;
    for (const ops::ActivityNotice& notice : ops::take_activity_notices()) {
      shown.push_back(notice.kind);
      EXPECT_EQ(notice.extra, notice.kind == ActivityKind::mem_gpu ? 160u : 64u) << "frame " << i;
    }
    EXPECT_EQ(shown, f.shown) << "frame " << i;
  }
}

}  // namespace
}  // namespace quorin::ui
