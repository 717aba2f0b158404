/*
 * Feeds single keys to the vim key step and checks its return code, the pending count and first
 * key it leaves behind, and the entries it runs. The fixture keeps one pending state across calls,
 * so the keys of a test act as one typed sequence. The Escape test needs no key table and works on
 * a pending state of its own.
 */
#include "ui/window/vim/vim_key_step.h"

#include <gtest/gtest.h>

#include <vector>

#include "store/keys/vim_key_table.h"

namespace quorin::ui {
namespace {

using store::FileVimEntry;
using store::VimScope;

// Added to the entry's number in the callback's result. An entry fits in a byte, so a run reads as
// 1000 to 1255 and shows which entry ran.
constexpr std::uint32_t kRan = 1000;

// Runs the file view's default table; an entry that runs consumes the count,
// as the real entries do, and is recorded.
class VimKeyStepTest : public ::testing::Test {
 protected:
  void SetUp() override { store::reset_vim_scope(VimScope::FileView); }
  void TearDown() override { store::reset_vim_scope(VimScope::FileView); }

  std::uint32_t key(char32_t k) {
    return vim_key_step(pending_, VimScope::FileView, static_cast<store::VimKey>(k),
                        [this](VimPendingKeys& p, std::uint8_t entry) {
                          ran_.push_back({entry, p.count});
                          // The count is recorded first and then cleared here, in the callback.
                          // The checks for a zero count after a run rest on this line.
                          p.count = 0;
                          return kRan + entry;
                        });
  }

  struct Run {
    std::uint8_t entry;
    std::uint16_t count;
    bool operator==(const Run&) const = default;
  };
  VimPendingKeys pending_;
  std::vector<Run> ran_;
};

TEST_F(VimKeyStepTest, DigitsBuildACountThatALeadingZeroDoesNotStart) {
  EXPECT_EQ(key('0'), kVimNotAKey);
  EXPECT_EQ(pending_.count, 0);
  EXPECT_EQ(key('1'), kVimKeyTaken);
  EXPECT_EQ(key('2'), kVimKeyTaken);
  EXPECT_EQ(key('3'), kVimKeyTaken);
  EXPECT_EQ(pending_.count, 123);
  EXPECT_EQ(key('0'), kVimKeyTaken);  // not leading any more
  EXPECT_EQ(pending_.count, 1230);
  // Appending even one 9 to 1230 would give 12309, so the count has to stop at 9999 however many
  // digits follow.
  for (int i = 0; i < 4; ++i) key('9');
  EXPECT_EQ(pending_.count, 9999);
}

TEST_F(VimKeyStepTest, ASingleKeyRunsItsEntryWithTheCount) {
  key('4');
  EXPECT_EQ(key('j'), kRan + static_cast<std::uint8_t>(FileVimEntry::CursorDown));
  EXPECT_EQ(ran_, (std::vector<Run>{{static_cast<std::uint8_t>(FileVimEntry::CursorDown), 4}}));
  EXPECT_EQ(pending_.count, 0);
}

TEST_F(VimKeyStepTest, ASequenceWaitsForItsSecondKeyAndAnUnboundPairDropsTheCount) {
  key('5');
  EXPECT_EQ(key('g'), kVimKeyTaken);
  EXPECT_EQ(pending_.key, U'g');
  EXPECT_EQ(key('g'), kRan + static_cast<std::uint8_t>(FileVimEntry::JumpTop));
  EXPECT_FALSE(pending_.key);
  EXPECT_EQ(ran_.back().count, 5);

  // The count outlives the first key of a sequence but not a failed pair: 7, g, Q leaves neither
  // the 7 nor the g for the next key.
  key('7');
  key('g');
  EXPECT_EQ(key('Q'), kVimSequenceUnbound);
  EXPECT_FALSE(pending_.key);
  EXPECT_EQ(pending_.count, 0);
}

TEST_F(VimKeyStepTest, AKeyBoundToNothingDropsTheCount) {
  key('3');
  EXPECT_EQ(key(U'\u00e9'), kVimNotAKey);
  EXPECT_EQ(pending_.count, 0);
  EXPECT_TRUE(ran_.empty());
}

TEST(VimEscapePending, ClearsPendingKeysThenReportsNothingOrLeavesVisualMode) {
  VimPendingKeys p;
  p.count = 12;
  EXPECT_EQ(vim_escape_pending(p), kVimPendingCleared);
  EXPECT_EQ(p.count, 0);
  EXPECT_EQ(vim_escape_pending(p), kVimNothingPending);

  // Visual mode outlasts the first Escape, which only drops the g. The second leaves visual mode
  // and the third finds nothing to do.
  p.key = U'g';
  p.visual = true;
  EXPECT_EQ(vim_escape_pending(p), kVimPendingCleared);
  EXPECT_TRUE(p.visual);
  EXPECT_EQ(vim_escape_pending(p), kVimVisualLeft);
  EXPECT_FALSE(p.visual);
  EXPECT_EQ(vim_escape_pending(p), kVimNothingPending);
}

}  // namespace
}  // namespace quorin::ui
