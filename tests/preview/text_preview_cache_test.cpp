/*
 * Feeds hand-made chunk results into the text preview cache and checks what is stored, evicted,
 * continued or marked as failed, then tests the wrap index that maps lines to display rows.
 * apply_text_result takes a result at offset 0 as a fresh preview and one at a later offset as
 * more of an entry already held. The cache map, the use order, the in-flight and failed sets and
 * the caller's stamps must stay in step. Row lookups use the wrap index when an entry has one and
 * count one row a line otherwise.
 */
#include "preview/text/text_preview_cache.h"

#include <map>
#include <string>

#include <gtest/gtest.h>

#include "preview/text/text_view_rows.h"

namespace quorin::preview {
namespace {

// The largest 64-bit value, so no byte total can exceed it and the limit on entries acts alone.
constexpr std::uint64_t kNoBudget = ~0ULL;

// The next offset is simply 100 past the start and has nothing to do with the length of the lines.
// A test that continues an entry passes 100, then 200.
TextPreviewResult chunk(std::uint64_t key, std::vector<std::string> lines, std::uint64_t status = kTextComplete,
                        std::uint64_t start_offset = 0) {
  TextPreviewResult result;
  result.key = key;
  result.status = status;
  result.start_offset = start_offset;
  result.next_offset = start_offset + 100;
  // The spans are sized before the lines are moved out; after the move, lines.size() could no
  // longer be relied on.
  result.spans.resize(lines.size());
  result.lines = std::move(lines);
  return result;
}

// The stamps map of the window's preview state, for what eviction removes.
using Stamps = std::map<std::uint64_t, int>;

TEST(TextPreviewCache, SeventeenthPreviewEvictsTheOldestNeverTheNewest) {
  TextPreviewFields state;
  Stamps stamps;
  for (std::uint64_t key = 1; key <= 17; ++key) {
    // The stamp has to exist before the result arrives, or its absence after eviction would prove
    // nothing.
    stamps[key] = 0;
    apply_text_result(state, stamps, chunk(key, {"x"}), kNoBudget);
  }
  EXPECT_EQ(state.text_cache.size(), 16U);
  EXPECT_FALSE(state.text_cache.contains(1));
  EXPECT_FALSE(stamps.contains(1));
  EXPECT_TRUE(state.text_cache.contains(17));
  // The front of the use order is the next to be evicted; with key 1 gone, that is 2.
  EXPECT_EQ(state.text_use_order.front(), 2U);
  // A new result for a cached key replaces it and keeps the use order.
  apply_text_result(state, stamps, chunk(2, {"new"}), kNoBudget);
  EXPECT_EQ(state.text_cache.at(2).lines, std::vector<std::string>{"new"});
  EXPECT_EQ(state.text_use_order.front(), 2U);
  EXPECT_EQ(state.text_use_order.size(), 16U);
}

TEST(TextPreviewCache, BudgetTrimmingSparesWantedKeysAndKeepsOne) {
  TextPreviewFields state;
  Stamps stamps{{1, 0}, {2, 0}, {3, 0}};
  const std::string ten(10, 'a');
  apply_text_result(state, stamps, chunk(1, {ten}), kNoBudget);
  apply_text_result(state, stamps, chunk(2, {ten}), kNoBudget);
  // Key 1 is the oldest and would go first if it were not wanted.
  state.text_wanted = {1};
  // Key 3 arrives over a 25-byte budget: 1 is wanted and 3 is spared, so
  // 2 goes.
  apply_text_result(state, stamps, chunk(3, {ten}), 25);
  EXPECT_TRUE(state.text_cache.contains(1));
  EXPECT_FALSE(state.text_cache.contains(2));
  EXPECT_FALSE(stamps.contains(2));
  EXPECT_TRUE(state.text_cache.contains(3));
  // 30 bytes less the 10 of key 2 are 20, which fits the budget of 25, so trimming stops there.
  EXPECT_EQ(text_cache_bytes(state), 20U);
  // With nothing wanted and no spare, trimming stops at one entry.
  state.text_wanted.clear();
  // A budget of 0 can't be met by any entry with text. Key 1 goes as the older one, and key 3
  // stays although its 10 bytes are over the limit.
  trim_text_preview_cache(state, stamps, std::nullopt, 0);
  EXPECT_EQ(state.text_cache.size(), 1U);
  EXPECT_EQ(state.text_use_order, std::deque<std::uint64_t>{3});
}

TEST(TextPreviewCache, ContinuationsGrowTheEntryAndFailuresEndLoading) {
  TextPreviewFields state;
  // Marked by hand as if a job were running, to show that the arriving result clears the mark.
  state.text_in_flight.insert(5);
  ASSERT_TRUE(apply_text_result(state, chunk(5, {"ab", "cd"}, kTextMore), kNoBudget).empty());
  EXPECT_FALSE(state.text_in_flight.contains(5));
  // This reference is used across the later calls, so a continuation has to grow the entry in
  // place; replacing or erasing it would leave the reference dangling.
  TextPreview& entry = state.text_cache.at(5);
  // At one column each character takes a row, so "ab" and "cd" make 4 rows. The index is built
  // before the next chunk arrives to show that the chunk extends it.
  entry.wrap_index = build_wrap_index(entry.lines, 1.0F);

  // Making the job also marks the key as in flight. Its start is the next offset stored with the
  // entry.
  const auto job = next_text_chunk_job(state, 5, "/f.txt");
  ASSERT_TRUE(job);
  EXPECT_EQ(job->start_offset, 100U);
  EXPECT_TRUE(is_text_in_flight(state, 5));
  ASSERT_TRUE(apply_text_result(state, chunk(5, {"efg"}, kTextMore, 100), kNoBudget).empty());
  EXPECT_EQ(entry.lines, (std::vector<std::string>{"ab", "cd", "efg"}));
  EXPECT_EQ(entry.total_bytes, 7U);
  // The 4 rows from before plus 3 for "efg".
  EXPECT_EQ(entry.wrap_index->total_rows, 7U);
  EXPECT_EQ(entry.next_offset, 200U);
  EXPECT_FALSE(entry.loading);

  entry.loading = true;
  // A failed continuation ends loading but keeps the lines already shown, so the key must not join
  // the failed set.
  ASSERT_TRUE(apply_text_result(state, chunk(5, {}, kTextFailed, 200), kNoBudget).empty());
  EXPECT_EQ(entry.more, 0U);
  EXPECT_FALSE(entry.loading);
  EXPECT_FALSE(state.text_failed.contains(5));
  // A fresh failure marks the key; a continuation for a gone entry is dropped.
  ASSERT_TRUE(apply_text_result(state, chunk(6, {}, kTextFailed), kNoBudget).empty());
  // A failed key counts as done, though it has no cache entry.
  EXPECT_TRUE(is_text_done(state, 6));
  // With no entry to append to, storing this would show a text that starts in its middle.
  ASSERT_TRUE(apply_text_result(state, chunk(7, {"x"}, kTextMore, 100), kNoBudget).empty());
  EXPECT_FALSE(state.text_cache.contains(7));
}

TEST(TextPreviewCache, NextChunkIsWantedNearTheEndOfWhatIsLoaded) {
  TextPreviewFields state;
  // Without a wrap index each of the 500 lines is one row.
  std::vector<std::string> lines(500, "x");
  (void)apply_text_result(state, chunk(1, lines, kTextMore), kNoBudget);
  // 14 px font: a row is 18.2 px; 200 px of view shows ceil(184 / 18.2) = 11 rows.
  const TextViewport top{.view_height = 200.0F, .scroll = 0.0F, .font_size = 14.0F};
  EXPECT_FALSE(wants_next_text_chunk(state, 1, top));  // 489 rows below
  TextViewport near_end = top;
  near_end.scroll = 18.2F * 240.0F;  // 251 rows shown, 249 below
  EXPECT_TRUE(wants_next_text_chunk(state, 1, near_end));
  // While searching, the next chunk is wanted wherever the view is scrolled, since matches may lie
  // in text not yet loaded.
  EXPECT_TRUE(wants_next_text_chunk(state, 1, TextViewport{.font_size = 14.0F, .searching = true}));

  // The view is still near the end in the next two checks, so each flag or total alone holds the
  // chunk back.
  state.text_cache.at(1).loading = true;
  EXPECT_FALSE(wants_next_text_chunk(state, 1, near_end));
  state.text_cache.at(1).loading = false;
  state.text_cache.at(1).total_bytes = kMaxPreviewBytes;
  EXPECT_FALSE(wants_next_text_chunk(state, 1, near_end));
  EXPECT_TRUE(is_text_view_large(state.text_cache.at(1)));
  // A text at the size limit has one row more than its 500 lines.
  EXPECT_EQ(text_view_row_count(state.text_cache.at(1)), 501U);
}

TEST(WrapIndex, LinesTakeRowsByTheirWidth) {
  const std::vector<std::string> lines{std::string(100, 'a'),
                                       "\u4E00\u4E01\u4E02\u4E03\u4E04\u4E05\u4E06\u4E07\u4E08\u4E09", ""};
  WrapIndex index = build_wrap_index(lines, 40.0F);
  // Each of the ten Chinese characters counts as two columns, hence 20.
  EXPECT_EQ(index.widths, (std::vector<std::uint16_t>{100, 20, 0}));
  // Rows are the width over the columns, rounded up: 100 / 40 gives 3. An empty line still takes
  // one row.
  EXPECT_EQ(index.rows, (std::vector<std::uint16_t>{3, 1, 1}));
  EXPECT_EQ(index.total_rows, 5U);
  // Rewrapping gets no lines, so it works from the stored widths: 100, 20 and 0 at 10 columns take
  // 10, 2 and 1 rows.
  rewrap_index(index, 10.0F);
  EXPECT_EQ(index.rows, (std::vector<std::uint16_t>{10, 2, 1}));
  EXPECT_EQ(index.block_rows, std::vector<std::uint32_t>{13});
  EXPECT_EQ(index.total_rows, 13U);
}

TEST(WrapIndex, RowsMapToLinesAcrossBlocks) {
  TextPreview entry;
  // 1200 lines: every third takes 2 rows at 10 columns, the others 1.
  for (int i = 0; i < 1200; ++i) entry.lines.push_back(std::string(i % 3 == 0 ? 15 : 5, 'x'));
  EXPECT_EQ(text_view_line_at_row(entry, 5), (std::pair<std::uint64_t, std::uint64_t>{5, 0}));
  // A row past the end gives the last line instead of an index out of range.
  EXPECT_EQ(text_view_line_at_row(entry, 5000), (std::pair<std::uint64_t, std::uint64_t>{1199, 0}));
  EXPECT_EQ(text_view_rows_before(entry, 5000), 1200U);

  entry.wrap_index = build_wrap_index(entry.lines, 10.0F);
  EXPECT_EQ(entry.wrap_index->block_rows.size(), 3U);
  // 400 lines of 2 rows and 800 of 1 row make 1600.
  EXPECT_EQ(entry.wrap_index->total_rows, 1600U);
  EXPECT_EQ(text_view_row_count(entry), 1600U);
  // The lines probed sit at the start, at the end and around multiples of 512, where a lookup that
  // sums whole blocks could slip by one.
  for (const std::uint64_t line : {0ULL, 1ULL, 511ULL, 512ULL, 513ULL, 1024ULL, 1199ULL}) {
    SCOPED_TRACE(line);
    const std::uint64_t row = text_view_rows_before(entry, line);
    EXPECT_EQ(text_view_line_at_row(entry, row), (std::pair<std::uint64_t, std::uint64_t>{line, 0}));
    if (line % 3 == 0) {
      EXPECT_EQ(text_view_line_at_row(entry, row + 1), (std::pair<std::uint64_t, std::uint64_t>{line, 1}));
    }
  }
  EXPECT_EQ(text_view_line_at_row(entry, 99'999), (std::pair<std::uint64_t, std::uint64_t>{1199, 0}));
  EXPECT_EQ(text_view_line_at_row(TextPreview{}, 3), (std::pair<std::uint64_t, std::uint64_t>{0, 0}));
}

}  // namespace
}  // namespace quorin::preview
