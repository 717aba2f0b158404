/*
 * Checks renaming from the single item up to the batch. Single renames run on real files and must
 * refuse any target that is in use. The batch plan is pure computation: rows are built from paths,
 * a pattern and replacement give each a new name, and a probe answers whether a path exists and
 * whether its folder tells case apart. Most plan tests pass in a made-up probe, so both kinds of
 * volume can be tried on any machine; the last tests use the disk again.
 */
#include <unistd.h>

#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "ops/naming/batch_rename_plan.h"
#include "ops/naming/rename_items.h"
#include "ops/naming/rename_no_replace.h"
#include "ops/undo/undo_stack.h"
#include "ops_fixture.h"

namespace quorin::ops {
namespace {

using testing::read_file;

TEST_F(OpsTest, RenameTargetTellsFreeNamesOtherItemsAndHardLinksApart) {
  const sfs::path a = write("a.txt", "a");
  write("b.txt", "b");
  ASSERT_EQ(::link(a.c_str(), at("link.txt").c_str()), 0);
  // This second link can be made only where a.txt and A.txt are different names, so the test needs
  // a volume that tells case apart.
  ASSERT_EQ(::link(a.c_str(), at("A.txt").c_str()), 0);
  EXPECT_EQ(rename_target(a, at("new.txt")), RenameTarget::free);
  EXPECT_EQ(rename_target(a, at("b.txt")), RenameTarget::taken);
  // A second name of the same file is a clash: renaming onto it would do
  // nothing and still succeed. On a volume that tells case apart that holds
  // for a name differing in case alone too.
  EXPECT_EQ(rename_target(a, at("link.txt")), RenameTarget::taken);
  EXPECT_EQ(rename_target(a, at("A.txt")), RenameTarget::taken);

  // The refusals come first because the successful rename further down takes a.txt away.
  EXPECT_FALSE(rename_onto(a, at("link.txt")));
  EXPECT_FALSE(rename_onto(a, at("b.txt")));
  EXPECT_EQ(read_file(at("b.txt")), "b");
  EXPECT_TRUE(rename_onto(a, at("new.txt")));
  EXPECT_FALSE(path_exists(a));
  EXPECT_EQ(read_file(at("new.txt")), "a");
}

TEST_F(OpsTest, RenameOneItemLeavesAnUndoRecordAndNeverReplaces) {
  const sfs::path a = write("a.txt", "a");
  write("b.txt", "b");
  EXPECT_FALSE(rename_one_item(a, at("b.txt")));
  // A refused rename must not leave a record, or Undo would try to reverse something that never
  // took place.
  EXPECT_FALSE(undo_stack_has_records());
  EXPECT_EQ(read_file(at("b.txt")), "b");
  EXPECT_TRUE(rename_one_item(a, at("c.txt")));
  EXPECT_TRUE(undo_stack_has_records());
  EXPECT_EQ(read_file(at("c.txt")), "a");
}

// A probe over a fixed set of existing paths, on a volume that tells case
// apart or not.
BatchRenameProbe fixed_probe(std::vector<std::string> existing, bool case_sensitive = true) {
  return BatchRenameProbe{.case_sensitive = [case_sensitive](const std::string&) { return case_sensitive; },
                          .exists = [existing = std::move(existing)](const std::string& path) {
                            // Compares the full path letter by letter even when case_sensitive is
                            // false. Ignoring case is left to the plan, and the probe only reports
                            // what it was given.
                            return std::ranges::find(existing, path) != existing.end();
                          }};
}

std::vector<BatchRowResult> results(const std::vector<BatchRenameRow>& rows) {
  std::vector<BatchRowResult> out;
  for (const BatchRenameRow& row : rows) out.push_back(row.result);
  return out;
}

// Each row of the table gives the batch, the other files present, the pattern and the expected
// result per item. For example, ^(a|b) with ${1}x turns a.txt into ax.txt, and $$$1$2 with one
// group gives a dollar, then a, then nothing: $a.txt.
TEST(BatchRenamePlan, ResultsAndCounts) {
  using R = BatchRowResult;
  struct Case {
    const char* what;
    std::vector<std::string> items;
    std::vector<std::string> on_disk;  // besides the items
    std::string pattern, replacement;
    bool case_sensitive;
    std::vector<R> want;
    std::vector<std::string> names;
    // Left empty when no name is typed; otherwise entry i belongs to item i. The swap needs this,
    // as its pattern is empty and the typed names alone decide the result.
    std::vector<std::optional<std::string>> overrides = {};  // names typed for single rows
  };
  const std::vector<Case> cases = {
      {"groups by reference", {"/d/a.txt", "/d/b.txt"}, {}, "^(a|b)", "${1}x", true, {R::rename, R::rename},
       {"ax.txt", "bx.txt"}},
      {"a and b swapped: each target is freed by the batch", {"/d/a.txt", "/d/b.txt"}, {}, "", "", true,
       {R::rename, R::rename}, {"b.txt", "a.txt"}, {"b.txt", "a.txt"}},
      {"two onto one name", {"/d/a.txt", "/d/b.txt"}, {}, "^.*$", "x.txt", true, {R::conflict, R::conflict},
       {"x.txt", "x.txt"}},
      {"a name outside the batch differing in case is another item", {"/d/report.txt"}, {"/d/Report.txt"}, "^r", "R",
       true, {R::conflict}, {"Report.txt"}},
      {"where case is ignored it is the item itself", {"/d/report.txt"}, {"/d/Report.txt"}, "^r", "R", false,
       {R::rename}, {"Report.txt"}},
      {"a name freed by a row that stays is still taken", {"/d/a.txt", "/d/b.txt"}, {}, "^a", "b", true,
       {R::conflict, R::none}, {"b.txt", "b.txt"}},
      {"invalid names and $$", {"/d/a.txt", "/d/b.txt"}, {}, "^a", "a/", true, {R::invalid, R::none},
       {"a/.txt", "b.txt"}},
      {"$$ is a dollar, a missing group is empty", {"/d/a.txt"}, {}, "^(a)", "$$$1$2", true, {R::rename},
       {"$a.txt"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<BatchRenameRow> rows = batch_rows_for(c.items);
    std::vector<std::string> existing = c.on_disk;
    // The items themselves exist on disk too. The plan has to work out which of these paths the
    // batch gives up, as in the swap, and which stay taken.
    existing.insert(existing.end(), c.items.begin(), c.items.end());
    // Must be set before the computation, which reads the typed names together with the pattern.
    for (std::size_t i = 0; i < c.overrides.size(); ++i) rows[i].override_name = c.overrides[i];
    const BatchRenameCounts counts = compute_batch_rename(rows, c.pattern, c.replacement,
                                                          fixed_probe(existing, c.case_sensitive));
    EXPECT_FALSE(counts.pattern_error);
    EXPECT_EQ(results(rows), c.want);
    std::vector<std::string> names;
    for (const BatchRenameRow& row : rows) names.push_back(row.new_name);
    EXPECT_EQ(names, c.names);
    // The counts are derived from the expected rows, so the totals cannot drift from the per-row
    // results.
    EXPECT_EQ(counts.conflicts, static_cast<std::size_t>(std::ranges::count(c.want, R::conflict)));
    EXPECT_EQ(counts.changed, static_cast<std::size_t>(std::ranges::count(c.want, R::rename)));
  }
}

// Thousands of rows are worked out in blocks on several threads: clashes
// between rows of different blocks and per-folder letter case still hold.
TEST(BatchRenamePlan, ManyRowsAcrossFoldersAgreeWithOneByOne) {
  std::vector<std::string> items;
  // Even numbers go to /exact and odd ones to /folded, so neighbouring rows always differ in
  // folder and in how case is treated.
  for (int i = 0; i < 5000; ++i) items.push_back((i % 2 == 0 ? "/exact/f" : "/folded/f") + std::to_string(i) + ".txt");
  items.push_back("/exact/last.txt");  // renamed onto the first row's target
  std::vector<BatchRenameRow> rows = batch_rows_for(items);
  // The pattern ^f would not match last.txt, so the typed name is what sends it to g0.txt, the
  // target of row 0 in the same folder. The two rows stand at opposite ends of the list.
  rows.back().override_name = "g0.txt";
  const BatchRenameProbe probe{.case_sensitive = [](const std::string& folder) { return folder == "/exact"; },
                               .exists = [](const std::string& path) { return path == "/folded/g1.txt"; }};
  const BatchRenameCounts counts = compute_batch_rename(rows, "^f", "g", probe);
  EXPECT_EQ(rows[0].new_name, "g0.txt");
  EXPECT_EQ(rows[0].result, BatchRowResult::conflict);
  EXPECT_EQ(rows.back().result, BatchRowResult::conflict);
  // A name taken on disk by an item outside the batch.
  EXPECT_EQ(rows[1].result, BatchRowResult::conflict);
  EXPECT_EQ(rows[4999].new_name, "g4999.txt");
  EXPECT_EQ(rows[4999].result, BatchRowResult::rename);
  // Row 0, row 1 and the last row clash. With 5001 rows in all, 5001 - 3 = 4998 are left to be
  // renamed.
  EXPECT_EQ(counts.conflicts, 3U);
  EXPECT_EQ(counts.changed, 4998U);
}

TEST(BatchRenamePlan, ALoneParenthesisIsABadPatternAndChangesNothing) {
  std::vector<BatchRenameRow> rows = batch_rows_for({"/d/a.txt", "/d/b.txt"});
  // The group is never closed, so the pattern cannot be compiled. The error is reported as a flag
  // and the rows keep the result none.
  const BatchRenameCounts counts = compute_batch_rename(rows, "(", "x", fixed_probe({}));
  EXPECT_TRUE(counts.pattern_error);
  EXPECT_EQ(counts.changed, 0U);
  EXPECT_EQ(counts.conflicts, 0U);
  EXPECT_EQ(results(rows), (std::vector<BatchRowResult>{BatchRowResult::none, BatchRowResult::none}));
}

TEST(BatchRenamePlan, ReplacementReferencesBecomeTheEnginesOwn) {
  // The doubled backslashes are C++ escapes: the text compared is \1-\2.
  EXPECT_EQ(engine_rewrite("$1-${2}", 2), "\\1-\\2");
  // $$ becomes a plain dollar, so the 1 after it is ordinary text and not a group. The typed
  // backslash is doubled to stay literal, and a dollar at the very end stands for itself.
  EXPECT_EQ(engine_rewrite("$$1 \\n $", 1), "$1 \\\\n $");
  // With only one group $3 refers to nothing and vanishes, while ${x} is not a number and is left
  // as typed.
  EXPECT_EQ(engine_rewrite("$3${x}", 1), "${x}");
}

TEST_F(OpsTest, DiskProbeSeesWhatIsOnDiskIncludingDanglingLinks) {
  write("a.txt", "a");
  // The target does not exist, yet the link occupies its name. A check that followed links would
  // call the name free.
  ASSERT_EQ(::symlink("missing", at("link").c_str()), 0);
  sfs::create_directories(at("sub"));
  const BatchRenameProbe probe = disk_probe();
  EXPECT_TRUE(probe.exists(at("a.txt").string()));
  EXPECT_TRUE(probe.exists(at("link").string()));
  EXPECT_TRUE(probe.exists(at("sub").string()));
  EXPECT_FALSE(probe.exists(at("b.txt").string()));
  EXPECT_FALSE(probe.exists(at("A.txt").string()));
  // A folder that does not exist counts as holding nothing, not as an error.
  EXPECT_FALSE(probe.exists(at("nowhere/a.txt").string()));
  EXPECT_TRUE(probe.exists("/tmp"));
  // A fresh probe for each keystroke sees names made since the last one.
  write("b.txt", "b");
  EXPECT_TRUE(disk_probe().exists(at("b.txt").string()));
}

TEST_F(OpsTest, BatchOfASwapRenamesThroughTemporaryNames) {
  write("a.txt", "a");
  write("b.txt", "b");
  // Neither file can go straight to its target while the other still holds that name. The result
  // lists the two requested renames and leaves out the steps in between.
  const RenamesDone done = rename_batch({{at("a.txt"), at("b.txt")}, {at("b.txt"), at("a.txt")}});
  EXPECT_EQ(done.done.size(), 2U);
  EXPECT_EQ(done.failures, 0U);
  EXPECT_EQ(read_file(at("a.txt")), "b");
  EXPECT_EQ(read_file(at("b.txt")), "a");
  EXPECT_TRUE(undo_stack_has_records());
}

}  // namespace
}  // namespace quorin::ops
