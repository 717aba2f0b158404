#include "ops/archivers/archiver_progress.h"

#include <gtest/gtest.h>

#include <limits>

namespace quorin::ops {
namespace {

TEST(ArchiverProgress, PercentagesBecomeDoneBytes) {
  struct Case {
    std::vector<std::string> pieces;
    std::uint64_t total;
    std::uint64_t done;
  };
  const Case cases[] = {
      {{"12", "%"}, 1000, 120},                    // cut between two reads
      {{"1", "2", "%"}, 1000, 120},                //
      {{"1234%"}, 1000, 0},                        // four digits: no percentage
      {{"123", "4%"}, 1000, 0},                    // nor when cut
      {{"%", " %"}, 1000, 0},                      // no digits
      {{"101%"}, 1000, 0},                         // above 100: ignored
      {{"  0%\b\b\b\b 50%", "\b\b\b\b 30%"}, 1000, 500},  // never goes back
      {{" 7% 9%"}, 100, 9},                        // the latest in a piece
      {{"100%", " 100%\nEverything is Ok\n"}, 1000, 1000},  // never more than the total
      {{"50%"}, std::numeric_limits<std::uint64_t>::max(), std::numeric_limits<std::uint64_t>::max() / 100},
  };
  for (const auto& c : cases) {
    FileJob job(1, FileJobKind::Extract, "a", "b", 1);
    job.done_bytes = 7;  // what the job had done before the archiver ran
    ArchiverProgress progress(job, c.total);
    std::string all;
    for (const auto& p : c.pieces) {
      progress.feed(p);
      all += p;
    }
    EXPECT_EQ(job.done_bytes.load(), 7 + c.done) << ::testing::PrintToString(c.pieces);
    EXPECT_EQ(progress.finish(), all) << "the kept text is the whole output";
  }
}

TEST(ArchiverProgress, KeptTextIsBounded) {
  FileJob job(1, FileJobKind::Extract, "a", "b", 1);
  ArchiverProgress progress(job, 10);
  const std::string piece(4096, 'x');
  for (int i = 0; i < 40; ++i) progress.feed(piece);
  const std::string kept = progress.finish();
  EXPECT_GE(kept.size(), kArchiverKeptText);
  EXPECT_LT(kept.size(), kArchiverKeptText + piece.size() + 1);
  ArchiverProgress bad(job, 10);
  bad.feed("a\xff");
  EXPECT_EQ(bad.finish(), "a\xef\xbf\xbd");
}

}  // namespace
}  // namespace quorin::ops
