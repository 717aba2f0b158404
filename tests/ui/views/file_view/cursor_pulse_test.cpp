#include "ui/views/file_view/cursor_pulse.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace quorin::ui {
namespace {

// The pulse springs from 1 toward 0 while the cursor stays on its item of
// the same listing; it goes once it fell to 0.001, or at once when either
// changed.
TEST(CursorPulse, SpringsDownWhileTheCursorStaysAndGoesOtherwise) {
  struct Case {
    const char* what;
    std::optional<std::string> cursor;
    std::uint64_t listing;
    bool kept;
  };
  const std::vector<Case> cases{
      {"unchanged", std::string("/f/a.txt"), 7, true},
      {"the cursor moved", std::string("/f/b.txt"), 7, false},
      {"no cursor", std::nullopt, 7, false},
      {"another listing", std::string("/f/a.txt"), 8, false},
  };
  for (const Case& c : cases) {
    std::optional<CursorPulse> pulse = start_cursor_pulse("/f/a.txt", 7);
    EXPECT_EQ(step_cursor_pulse(pulse, c.cursor, c.listing, 0.016F), c.kept) << c.what;
    EXPECT_EQ(pulse.has_value(), c.kept) << c.what;
    if (pulse) {
      EXPECT_LT(pulse->value, 1.0F) << c.what;
      EXPECT_GT(pulse->value, 0.9F) << c.what;
    }
  }
}

TEST(CursorPulse, EndsWithinASecondOfFrames) {
  std::optional<CursorPulse> pulse = start_cursor_pulse("/f/a.txt", 1);
  const std::optional<std::string> cursor = "/f/a.txt";
  int frames = 0;
  while (step_cursor_pulse(pulse, cursor, 1, 1.0F / 60.0F)) ++frames;
  EXPECT_FALSE(pulse.has_value());
  EXPECT_GT(frames, 20) << "it is seen for a while";
  EXPECT_LT(frames, 60) << "and over within a second";
}

}  // namespace
}  // namespace quorin::ui
