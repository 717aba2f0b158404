/*
 * Follows text and sheet previews from request to cache. A request goes to
 * schedule_preview_decode, which launches a decode and marks its key as in flight; the results
 * come back by two routes. Text results wait in pending_texts until apply_pending_texts stores
 * them, while sheet results land in sheet_cache or sheet_failed as soon as they are taken in. The
 * TextSheetSchedule tests record decodes or fill the state by hand, and the TextSheetIntake tests
 * mostly run real files through real threads, where a wait in take_until has to come before the
 * apply step.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "fs/locations/location.h"
#include "fs/locations/path_hash.h"
#include "preview/requests/archive_browser_reader.h"
#include "preview/requests/archive_item.h"
#include "preview/requests/decode_scheduler.h"
#include "preview/requests/decode_threads.h"
#include "preview/requests/image_records.h"
#include "preview/requests/key_owners.h"
#include "preview/requests/preview_keys.h"
#include "preview/text/text_sheet_records.h"
#include "preview/workbook_fixtures.h"
#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

using fixtures::xlsx_members;
using fixtures::zip_bytes;

// The size becomes the stamp by which the scheduler tells a changed file from an unchanged one. It
// need not match the bytes on disk: the tests with real files below keep the default of 10.
PreviewRequest text_request(const std::string& path, std::uint64_t size = 10) {
  return new_preview_request(main_preview_key(path), path, FileStamp{.size = size}, preview::text_request());
}

PreviewRequest sheet_request(const std::string& path, std::uint64_t sheet = 0, std::uint64_t size = 10) {
  return new_preview_request(sheet_cache_key(path, sheet), path, FileStamp{.size = size},
                             preview::sheet_request(sheet));
}

// Takes the window's intake until `count` results of the family arrived
// (or a generous deadline passed, so a broken thread fails the test rather
// than hanging it).
void take_until(PreviewState& state, std::size_t texts, std::size_t sheets) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  // Sheets have no pending queue to count, so arrivals are added up from the growth of the cache
  // and the failure set.
  std::size_t sheets_seen = 0;
  while (std::chrono::steady_clock::now() < deadline) {
    take_text_results(state);
    // Sampled directly before the intake, so that entries from earlier calls do not count: with
    // one sheet already cached and one arriving, the sum goes from 1 to 2 and adds 1. A result
    // that replaced an existing key would add nothing, so callers wait on fresh keys.
    const std::size_t before = state.sheet_cache.size() + state.sheet_failed.size();
    take_sheet_results(state);
    sheets_seen += state.sheet_cache.size() + state.sheet_failed.size() - before;
    // Texts are counted by what is still queued. A caller that waits again must apply the queue
    // first, or the old results would satisfy the new wait at once.
    if (state.pending_texts.size() >= texts && sheets_seen >= sheets) return;
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // FAIL returns from the current function only, which is why this helper returns void; the
  // calling test carries on after it.
  FAIL() << "results did not arrive";
}

// Decodes that are recorded, not started; the test answers them.
struct SheetRecorder {
  PreviewState state;
  std::vector<TextDecodeJob> texts;
  std::vector<DecodeJob> sheets;
  bool refuse = false;

  // Both launchers capture this, so a recorder must stay where it was built: a copied or moved
  // state would still push into the first object.
  SheetRecorder() {
    state.launch_text = [this](TextDecodeJob job) {
      if (refuse) return false;
      texts.push_back(std::move(job));
      return true;
    };
    state.launch = [this](DecodeJob job) {
      if (refuse) return false;
      sheets.push_back(std::move(job));
      return true;
    };
  }
};

TEST(TextSheetSchedule, StatesOfTextAndSheetKeys) {
  using O = ScheduleOutcome;
  // One script runs for both families. The lambdas capture nothing, which lets them convert to the
  // plain function pointers of this struct.
  const struct {
    PreviewKind kind;
    PreviewRequest (*request)(std::uint64_t size);
    // Answers the last recorded decode: content or a failure.
    void (*answer)(SheetRecorder&, bool ok);
  } cases[] = {
      {PreviewKind::Text, [](std::uint64_t size) { return text_request("/n.txt", size); },
       [](SheetRecorder& r, bool ok) {
         // The result repeats the path and key of the recorded job, because the state matches an
         // answer to its decode by them.
         TextPreviewResult result;
         result.status = ok ? kTextComplete : kTextFailed;
         result.path = r.texts.back().path;
         result.key = r.texts.back().key;
         if (ok) {
           result.lines = {"hello"};
           result.spans = {{}};
         }
         r.state.pending_texts.push_back(std::move(result));
         apply_pending_texts(r.state);
       }},
      {PreviewKind::Sheet, [](std::uint64_t size) { return sheet_request("/b.xlsx", 2, size); },
       [](SheetRecorder& r, bool ok) {
         // An empty sheet stands for a failed decode; emplace below turns the result into a
         // success.
         SheetPreviewResult result{.path = r.sheets.back().path, .sheet = std::nullopt, .key = r.sheets.back().key};
         if (ok) {
           result.sheet.emplace();
           result.sheet->sheet_names = {"A"};
         }
         apply_sheet_result(r.state, std::move(result));
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.kind));
    SheetRecorder r;
    // The stamp sizes 10, 11 and 12 play three versions of one file under the same key, so each
    // step differs from the last only in stamp or in outcome.
    const PreviewRequest first = c.request(10);
    EXPECT_EQ(schedule_preview_decode(r.state, first), O::Started);
    EXPECT_TRUE(is_preview_in_flight(r.state, first.key, c.kind));
    EXPECT_FALSE(is_preview_in_flight(r.state, first.key, PreviewKind::Image));  // families stay apart
    EXPECT_EQ(schedule_preview_decode(r.state, first), O::Dropped);  // in flight
    c.answer(r, true);
    EXPECT_FALSE(is_preview_in_flight(r.state, first.key, c.kind));
    EXPECT_TRUE(is_preview_done(r.state, first.key, c.kind));
    EXPECT_EQ(schedule_preview_decode(r.state, first), O::Dropped);  // done, same stamp
    // Size 11 differs from the cached stamp of 10, so the finished entry does not block a new
    // decode.
    EXPECT_EQ(schedule_preview_decode(r.state, c.request(11)), O::Started);  // the file changed
    c.answer(r, false);
    EXPECT_EQ(schedule_preview_decode(r.state, c.request(11)), O::Dropped);  // failed, unchanged
    EXPECT_EQ(schedule_preview_decode(r.state, c.request(12)), O::Started);  // changed: failure cleared
    r.refuse = true;
    // A path not asked for before has no result or stamp that could drop the request, so the
    // outcome shows the refusal alone.
    const PreviewRequest other = c.kind == PreviewKind::Text ? text_request("/m.txt") : sheet_request("/m.xlsx");
    EXPECT_EQ(schedule_preview_decode(r.state, other), O::StartFailed);
    EXPECT_FALSE(is_preview_in_flight(r.state, other.key, c.kind));  // a later frame asks again
  }
}

TEST(TextSheetSchedule, JobsCarryWhatTheirReadersNeed) {
  SheetRecorder r;
  schedule_preview_decode(r.state, text_request("/n.txt"));
  schedule_preview_decode(r.state, sheet_request("/b.xlsx", 2));
  ASSERT_EQ(r.texts.size(), 1U);
  EXPECT_EQ(r.texts[0].path, "/n.txt");
  // A first decode starts at the beginning of the file and leaves the encoding unset; later
  // offsets come from continue_text_preview.
  EXPECT_EQ(r.texts[0].start_offset, 0U);
  EXPECT_FALSE(r.texts[0].encoding);
  ASSERT_EQ(r.sheets.size(), 1U);
  EXPECT_EQ(r.sheets[0].kind, PreviewKind::Sheet);
  EXPECT_EQ(r.sheets[0].sheet, 2U);
  // The sheet index is part of the key, so the sheets of one workbook are cached and fail
  // separately.
  EXPECT_EQ(r.sheets[0].key, sheet_cache_key("/b.xlsx", 2));
}

TEST(TextSheetSchedule, ForgettingFailuresRetriesTextsButNotSheets) {
  PreviewState state;
  // The keys go straight into the sets, without requests or stamps. A sheet failure that survives
  // here is still cleared by a changed stamp, as the first test shows.
  state.text_failed.insert(1);
  state.sheet_failed.insert(2);
  state.image_failed.insert(3);
  forget_preview_failures(state);
  EXPECT_TRUE(state.text_failed.empty());
  EXPECT_TRUE(state.image_failed.empty());
  EXPECT_TRUE(state.sheet_failed.contains(2));
}

// Real files through real threads, the intake and the frame's apply step.
TEST(TextSheetIntake, SeventeenTextFilesKeepSixteen) {
  quorin::testing::TempDir dir;
  PreviewState state;
  std::vector<PreviewRequest> requests;
  // Seventeen files are one more than the cache holds, so storing t16 pushes out t0, the least
  // recently used.
  for (int i = 0; i < 17; ++i) {
    const std::string path = dir.write("t" + std::to_string(i) + ".txt", "line " + std::to_string(i) + "\n");
    requests.push_back(text_request(path));
  }
  // One at a time, as a user moving through files: the use order is the
  // order of arrival.
  for (const PreviewRequest& request : requests) {
    ASSERT_EQ(schedule_preview_decode(state, request), ScheduleOutcome::Started);
    take_until(state, 1, 0);
    apply_pending_texts(state);
  }
  EXPECT_EQ(state.text_cache.size(), 16U);
  EXPECT_TRUE(state.text_in_flight.empty());
  const std::uint64_t first = requests.front().key;
  EXPECT_FALSE(state.text_cache.contains(first));
  EXPECT_FALSE(state.stamps.contains(first));  // evicted: read again when next needed
  const TextPreview& last = state.text_cache.at(requests.back().key);
  EXPECT_EQ(last.lines, (std::vector<std::string>{"line 16", ""}));  // a final newline shows an empty line
  EXPECT_EQ(last.more, 0U);
  // The stamp left together with the entry, so the unchanged file counts as new and is started
  // instead of dropped.
  EXPECT_EQ(schedule_preview_decode(state, requests.front()), ScheduleOutcome::Started);
  take_until(state, 1, 0);
  apply_pending_texts(state);
  EXPECT_TRUE(state.text_cache.contains(first));
}

TEST(TextSheetIntake, LongTextLoadsChunkAfterChunkAndFailuresAreRecorded) {
  quorin::testing::TempDir dir;
  std::string body;
  for (int i = 0; i < 10'000; ++i) body += "row " + std::to_string(i) + "\n";
  const std::string path = dir.write("long.log", body);
  // The explicit length of 5 keeps the NUL byte and what follows; built from the literal alone,
  // the string would end after "ab" and read as ordinary text.
  const std::string binary = dir.write("bin.txt", std::string("ab\0cd", 5));
  PreviewState state;
  schedule_preview_decode(state, text_request(path));
  schedule_preview_decode(state, text_request(binary));
  // Waiting for two covers the binary file as well, since a failed decode also arrives as a text
  // result.
  take_until(state, 2, 0);
  apply_pending_texts(state);
  EXPECT_TRUE(state.text_failed.contains(main_preview_key(binary)));
  const std::uint64_t key = main_preview_key(path);
  ASSERT_TRUE(state.text_cache.contains(key));
  // The first chunk stops at 500 of the 10,000 rows, and a nonzero more says that the file goes
  // on.
  EXPECT_EQ(state.text_cache.at(key).lines.size(), 500U);
  EXPECT_EQ(state.text_cache.at(key).more, 1U);

  const TextViewport far{.view_height = 200.0F, .scroll = 0.0F, .font_size = 14.0F};
  TextViewport near_end = far;
  // This is 300 lines of 1.3 * 14 = 18.2 each, a scroll of 5460. The view then ends at 5660 of the
  // 9100 loaded, about 189 lines before the end, which is near enough to ask for the next chunk.
  near_end.scroll = 300.0F * 1.3F * 14.0F;
  EXPECT_FALSE(continue_text_preview(state, key, path, far));  // far from the end of what is loaded
  EXPECT_TRUE(continue_text_preview(state, key, path, near_end));
  EXPECT_TRUE(is_preview_in_flight(state, key, PreviewKind::Text));  // the entry is loading
  EXPECT_FALSE(continue_text_preview(state, key, path, near_end));   // one continuation at a time
  take_until(state, 1, 0);
  apply_pending_texts(state);
  const TextPreview& entry = state.text_cache.at(key);
  ASSERT_EQ(entry.lines.size(), 1000U);
  // Index 500 is the first line of the second chunk; finding "row 500" there shows that the join
  // neither skips nor repeats a line.
  EXPECT_EQ(entry.lines[500], "row 500");
  EXPECT_FALSE(entry.loading);
}

TEST(TextSheetIntake, ContinuationThatCannotStartEndsLoading) {
  SheetRecorder r;
  const std::uint64_t key = main_preview_key("/n.txt");
  // Built by hand to look like a partly loaded text: more is set and next_offset says where the
  // next chunk would begin.
  TextPreview& entry = r.state.text_cache[key];
  entry.more = 1;
  entry.next_offset = 100;
  entry.lines = {"a"};
  entry.spans = {{}};
  set_key_owner(r.state, key, "/n.txt");
  r.refuse = true;
  EXPECT_FALSE(continue_text_preview(r.state, key, "/n.txt", TextViewport{.font_size = 14.0F}));
  // A flag left on would block later calls, because an entry that is loading refuses another
  // continuation.
  EXPECT_FALSE(r.state.text_cache.at(key).loading);  // asked again by a later frame
}

TEST(TextSheetIntake, WorkbookSheetsAreStoredAtOnce) {
  quorin::testing::TempDir dir;
  const std::string book = dir.write(
      "book.xlsx", zip_bytes(xlsx_members({{"One", "<row><c><v>1</v></c></row>"},
                                           {"Two", R"(<row><c t="inlineStr"><is><t>wide cell text</t></is></c></row>)"}})));
  const std::string broken = dir.write("broken.xlsx", "not a workbook");
  PreviewState state;
  schedule_preview_decode(state, sheet_request(book, 7));  // clamped to the last sheet
  schedule_preview_decode(state, sheet_request(broken));
  // No apply step follows, since the intake itself stores sheets and records their failures.
  take_until(state, 0, 2);
  EXPECT_TRUE(state.sheet_in_flight.empty());
  EXPECT_TRUE(state.sheet_failed.contains(sheet_cache_key(broken, 0)));
  // The entry stays under the requested index 7, while its own sheet field holds the index really
  // shown, 1.
  const SheetPreview& sheet = state.sheet_cache.at(sheet_cache_key(book, 7));
  EXPECT_EQ(sheet.sheet, 1U);
  EXPECT_EQ(sheet.sheet_names, (std::vector<std::string>{"One", "Two"}));
  ASSERT_EQ(sheet.rows.size(), 1U);
  EXPECT_EQ(sheet.rows[0][0].text, "wide cell text");
  // "wide cell text" has 14 characters, and the column takes its width from them.
  EXPECT_EQ(sheet.col_widths, std::vector<float>{14.0F});
}

// The archive browser reads members for every kind; a member over the
// kind's cap or a missing one gives nothing.
TEST(TextSheetIntake, ArchiveMembersPreviewThroughTheArchiveBrowser) {
  quorin::testing::TempDir dir;
  const std::string zip = dir.write(
      "bundle.zip", zip_bytes({{"docs/readme.md", "# Title\nbody\n"},
                               {"book.xlsx", zip_bytes(xlsx_members({{"S", "<row><c><v>42</v></c></row>"}}))}}));
  // The reader is installed outside the state and must be in place before the first archive path
  // is scheduled; the last line of the test removes it again for the tests that follow.
  connect_archive_browser_reader();
  PreviewState state;
  const std::string text = *fs::archive_location(zip, "docs/readme.md");
  const std::string book = *fs::archive_location(zip, "book.xlsx");
  const std::string missing = *fs::archive_location(zip, "docs/gone.txt");
  schedule_preview_decode(state, text_request(text));
  schedule_preview_decode(state, text_request(missing));
  schedule_preview_decode(state, sheet_request(book));
  // The missing member counts as one of the two texts, because its failure is delivered too.
  take_until(state, 2, 1);
  apply_pending_texts(state);
  EXPECT_EQ(state.text_cache.at(main_preview_key(text)).lines, (std::vector<std::string>{"# Title", "body", ""}));
  EXPECT_TRUE(state.text_failed.contains(main_preview_key(missing)));
  EXPECT_EQ(state.sheet_cache.at(sheet_cache_key(book, 0)).rows.at(0).at(0).text, "42");

  // The member is exactly 13 bytes, "# Title" and "body" with a line feed each, so a cap equal to
  // the size still admits it.
  EXPECT_TRUE(read_member_with_archive_browser(zip, "docs/readme.md", 13));
  EXPECT_FALSE(read_member_with_archive_browser(zip, "docs/readme.md", 12));  // over the cap
  set_archive_entry_reader({});
}

}  // namespace
}  // namespace quorin::preview
