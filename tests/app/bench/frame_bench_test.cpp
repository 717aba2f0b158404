// The frames benchmark's figures and report.
#include "app/bench/frame_bench.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "app/bench/frames_metadata.h"

namespace quorin::app {
namespace {

using std::chrono::milliseconds;

// The index is the fraction times the count less one: for 0.5 and ten values that is 0.5 * 9 =
// 4.5, rounded up to 5, which picks the sixth value.
TEST(FrameBenchFigures, PercentilesPickTheNearestRankRoundingHalvesUp) {
  const std::vector<double> ten{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  struct Case {
    std::vector<double> sorted;
    double fraction;
    double expected;
  };
  // An empty list gives 0 because it has no element to pick, and a single value sits at index 0
  // whatever the fraction.
  const Case cases[] = {
      {ten, 0.5, 6},    // index 4.5 rounds to 5
      {ten, 0.99, 10},  // index 8.91 rounds to 9
      {ten, 0.0, 1},
      {ten, 1.5, 10},  // fractions above 1 count as 1
      {{}, 0.5, 0},
      {{7}, 0.99, 7},
  };
  for (const Case& c : cases) EXPECT_EQ(percentile(c.sorted, c.fraction), c.expected) << c.fraction;
}

TEST(FrameBenchFigures, StatsSortTheTotalsAndCountOnlyFramesOverTheStutterLine) {
  std::vector<FrameRow> rows;
  // Given out of order on purpose, since the percentiles only hold on sorted totals.
  for (const double total : {10.0, 3.0, 16.7, 1.0, 9.0, 16.71, 5.0, 2.0, 40.0, 4.0}) rows.push_back({.total = total});
  const FrameStats stats = frame_stats(rows);
  EXPECT_EQ(stats.p50, 9.0);  // sorted: 1 2 3 4 5 9 10 16.7 16.71 40
  // 0.99 * 9 = 8.91 rounds to 9, the last index, so with ten frames p99 equals the maximum.
  EXPECT_EQ(stats.p99, 40.0);
  EXPECT_EQ(stats.max, 40.0);
  EXPECT_EQ(stats.stutter_count, 2u);  // exactly 16.7 is no stutter
}

TEST(FrameBenchFigures, EscapingTurnsQuotesBackslashesAndControlsIntoJson) {
  std::string out = "<";
  // The length 17 takes in all the bytes up to the two-byte character at the end. Tab, line feed
  // and carriage return get short escapes, the other controls here four hex digits; 0x7f and the
  // UTF-8 bytes pass unchanged, and text already in the output is kept.
  json_escape(out, std::string("a\"b\\c\td\ne\rf\x01g\x1f\x7f\xc3\xa9", 17));
  EXPECT_EQ(out, "<a\\\"b\\\\c\\td\\ne\\rf\\u0001g\\u001f\x7f\xc3\xa9");
}

TEST(FrameBenchRecording, AFrameRowHoldsThePhasesThePresentTimeAndTheTotal) {
  using Instant = FrameBench::Instant;
  const Instant t0{};
  FrameBench bench;
  bench.add_phase(0, t0, t0 + milliseconds(50));  // no frame open: not counted
  bench.end_frame(t0);
  EXPECT_TRUE(bench.rows.empty());

  bench.begin_frame(t0);
  // Phase 0 is collect, 1 is prepare and 2 is render. They arrive here as 1, 0, 2, so the index
  // and not the order of calls picks the column.
  bench.add_phase(1, t0, t0 + milliseconds(2));
  bench.add_phase(0, t0 + milliseconds(2), t0 + milliseconds(3));
  bench.add_phase(2, t0 + milliseconds(3), t0 + milliseconds(7));
  // Presenting is timed from this mark to the frame's end: 9 - 7 = 2 ms.
  bench.mark_mid_frame(t0 + milliseconds(7));
  bench.end_frame(t0 + milliseconds(9));
  ASSERT_EQ(bench.rows.size(), 1u);
  const FrameRow& r = bench.rows[0];
  EXPECT_DOUBLE_EQ(r.collect, 1.0);
  EXPECT_DOUBLE_EQ(r.prepare, 2.0);
  EXPECT_DOUBLE_EQ(r.render, 4.0);
  EXPECT_DOUBLE_EQ(r.present, 2.0);
  EXPECT_DOUBLE_EQ(r.total, 9.0);
  // Ending a frame clears its start and its mark, so neither can leak into the next frame's times.
  EXPECT_FALSE(bench.frame_start);
  EXPECT_FALSE(bench.mid_mark);

  EXPECT_DOUBLE_EQ(r.gap, 0.0);  // no frame before it

  // The next frame starts from zeroed phases; an unmoved mid mark times
  // the whole frame as presenting; its gap runs from the first one's start.
  bench.begin_frame(t0 + milliseconds(120));
  bench.end_frame(t0 + milliseconds(123));
  EXPECT_DOUBLE_EQ(bench.rows[1].collect, 0.0);
  EXPECT_DOUBLE_EQ(bench.rows[1].present, 3.0);
  // Measured from start to start, 120 - 0 = 120, and not from the first frame's end, which would
  // give 111.
  EXPECT_DOUBLE_EQ(bench.rows[1].gap, 120.0);
}

TEST(FrameBenchReport, TheReportListsEveryColumnInOrderWithThreeDecimals) {
  // The values stand for collect, prepare, render, present, total and gap in that order, while the
  // report puts the totals first.
  const std::vector<FrameRow> rows{{1, 2, 3, 4, 10.5, 0}, {0.25, 0, 0, 0, 20, 31.5}};
  const std::string json =
      frames_report("big\"dir\n", rows, {.unix_ms = 1700000000123, .gpu = "GPU \"X\"", .gpu_kind = "discrete"});
  // With two totals the median's index is 0.5 * 1, rounded up to 1, so frame_p50 is already 20.
  // Only that frame is over 16.7, hence one stutter.
  EXPECT_EQ(json,
            "{\"scenario\":\"big\\\"dir\\n\",\"frames\":2,"
            "\"metadata\":{\"profile\":\"release\",\"ts_unix_ms\":1700000000123,\"gpu\":\"GPU \\\"X\\\"\","
            "\"gpu_kind\":\"discrete\"},"
            "\"total_ms\":[10.500,20.000],\"collect_ms\":[1.000,0.250],\"prepare_ms\":[2.000,0.000],"
            "\"render_ms\":[3.000,0.000],\"present_ms\":[4.000,0.000],"
            "\"stats\":{\"frame_p50\":20.000,\"frame_p99\":20.000,\"frame_max\":20.000,\"stutter_count\":1}}");

  // The gaps between frame starts go into an output of their own.
  EXPECT_EQ(frame_gaps_report(rows), "{\"gap_ms\":[0.000,31.500],\"frame_gap_max\":31.500}");
}

TEST(FrameBenchReport, MetadataLeavesOutWhatIsUnknown) {
  using std::chrono::system_clock;
  const std::vector<gpu::AdapterEntry> listed{{"Alpha", gpu::DeviceType::IntegratedGpu},
                                              {"Beta", gpu::DeviceType::VirtualGpu}};
  const auto at = system_clock::time_point{} + milliseconds(42);

  const FramesMetadata listed_one = frames_metadata("Beta", listed, at);
  EXPECT_EQ(listed_one.unix_ms, 42);
  EXPECT_EQ(listed_one.gpu, "Beta");
  EXPECT_EQ(listed_one.gpu_kind, "virtual");

  // A CPU adapter is not in the list: its kind is left out.
  const FramesMetadata unlisted = frames_metadata("llvmpipe", listed, system_clock::time_point{} - milliseconds(1));
  // A clock one millisecond before the epoch gives no time stamp at all, rather than a negative
  // one.
  EXPECT_EQ(unlisted.unix_ms, std::nullopt);
  EXPECT_EQ(unlisted.gpu_kind, std::nullopt);

  // Without an adapter name both gpu members are left out: in the text searched for below, the
  // closing brace follows directly after 42.
  const std::string none = frames_report("idle", std::vector<FrameRow>{{}}, frames_metadata(std::nullopt, listed, at));
  EXPECT_NE(none.find("\"metadata\":{\"profile\":\"release\",\"ts_unix_ms\":42},"), std::string::npos) << none;
}

}  // namespace
}  // namespace quorin::app
