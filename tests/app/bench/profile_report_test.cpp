/*
 * Checks how profiler rows become report text: a fixed-width table, a JSON member, and that member
 * merged into a benchmark's own JSON. The same sample rows feed the table and member tests, so
 * their nanosecond figures and the expected strings must change together. The last test takes the
 * whole path through a file on disk.
 */
#include "app/bench/profile_report.h"

#include <gtest/gtest.h>

#include "base/bounded_file.h"
#include "support/temp_dir.h"

namespace quorin::app {
namespace {

// 10,000,000 ns over 4 calls gives 10.000 ms and an average of 2500.00 us; 1,500 ns is 0.0015 ms,
// which shows as 0.002 at three decimals.
const base::ProfileRow kRows[] = {
    {.name = "render_ui_frame", .count = 4, .total_ns = 10'000'000, .max_ns = 4'125'000},
    {.name = "rebuild_view", .count = 1, .total_ns = 1'500, .max_ns = 1'500},
};

TEST(ProfileReport, TheTableAlignsItsColumnsWithFixedDecimals) {
  EXPECT_EQ(profile_table_text(kRows),
            "\n==== fn-profiler ====\n"
            "name                                     count      total_ms        avg_us        max_us\n"
            "render_ui_frame                              4        10.000       2500.00       4125.00\n"
            "rebuild_view                                 1         0.002          1.50          1.50\n");
}

TEST(ProfileReport, TheTimingsMemberListsEveryRowInOrder) {
  EXPECT_EQ(fn_timings_member(kRows),
            "\"fn_timings\":["
            "{\"name\":\"render_ui_frame\",\"count\":4,\"total_ms\":10.000,\"avg_us\":2500.00,\"max_us\":4125.00},"
            "{\"name\":\"rebuild_view\",\"count\":1,\"total_ms\":0.002,\"avg_us\":1.50,\"max_us\":1.50}]");
}

TEST(ProfileReport, TheTimingsJoinAnObjectAsItsLastMemberOrReplaceAnythingElse) {
  const std::string m = "\"fn_timings\":[]";
  // A closed object, even with white space after it, takes the member before its last brace; an
  // unclosed one, empty text or no text gives way to a fresh object.
  const std::pair<std::optional<std::string>, std::string> cases[] = {
      {"{\"scenario\":\"idle\",\"frames\":2}\n \t", "{\"scenario\":\"idle\",\"frames\":2,\"fn_timings\":[]}"},
      {"{\"scenario\":\"idle\"", "{\"fn_timings\":[]}"},
      {"", "{\"fn_timings\":[]}"},
      {std::nullopt, "{\"fn_timings\":[]}"},
  };
  for (const auto& [existing, want] : cases) EXPECT_EQ(merge_bench_member(existing, m), want) << existing.value_or("<none>");
}

TEST(ProfileReport, TheBenchOutFileGetsTheTimingsAndAnUnwritableOneIsLeftAlone) {
  quorin::testing::TempDir dir;
  const auto file = dir.path() / "r.json";
  {
    std::FILE* f = std::fopen(file.c_str(), "w");
    std::fputs("{\"frames\":1}\n", f);
    // Closing flushes the text to disk, where the merge has to find it.
    std::fclose(f);
  }
  emit_profile_report(std::span(kRows).first(1), file);
  EXPECT_EQ(base::read_bounded_file(file, base::FileKind::Report).value_or(""),
            "{\"frames\":1,\"fn_timings\":[{\"name\":\"render_ui_frame\",\"count\":4,\"total_ms\":10.000,"
            "\"avg_us\":2500.00,\"max_us\":4125.00}]}");
  emit_profile_report(kRows, dir.path() / "missing" / "r.json");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "missing"));
}

}  // namespace
}  // namespace quorin::app
