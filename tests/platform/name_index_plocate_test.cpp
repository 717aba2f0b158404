/*
 * Checks the file name index against a real plocate database built over a small temporary tree.
 * The fixture runs updatedb, and the index is then pointed at that database file, so the system's
 * own database plays no part in the query tests. Queries combine database matches with the present
 * state of the disk, and the probe sorts an index into answering, empty or unavailable. Tests that
 * need the tools skip themselves when these are missing.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "platform/files/name_index.h"
#include "platform/process/process.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::platform {
namespace {

using quorin::testing::TempDir;

// A private locate database of `root` (nothing pruned: the fixture lives in
// the temp folder, which the system's defaults leave out).
bool build_database(const std::filesystem::path& root, const std::filesystem::path& output) {
  // Empty prune values override the configured ones. The output file lies beside the indexed tree,
  // not in it, so the database does not list itself.
  auto status = run_process("updatedb", {"--database-root", root.string(), "--output", output.string(),
                                         "--prunepaths", "", "--prunenames", "", "--prunefs", ""});
  return status && *status == 0;
}

bool tools_present() {
  auto status = run_process("sh", {"-c", "command -v plocate >/dev/null && command -v updatedb >/dev/null"});
  return status && *status == 0;
}

// Sorts the paths so that the comparisons do not depend on the order of the answer. Byte order
// puts "Report.pdf" before "reports", as upper case sorts first.
std::vector<std::string> paths_of(const NameIndexAnswer& answer) {
  std::vector<std::string> out;
  for (const auto& r : answer.records) out.push_back(r.path);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(PlocateIndex, AsksAPrivateDatabaseAndDropsWhatIsGone) {
  if (!tools_present()) GTEST_SKIP() << "plocate is not installed";
  TempDir dir;
  const auto root = dir.mkdir("tree");
  dir.write("tree/Report.pdf", "12345");
  dir.write("tree/sub/-rf report.txt", "");
  dir.write("tree/sub/report-gone.txt", "");
  dir.mkdir("tree/reports");
  ASSERT_TRUE(build_database(root, dir.path() / "db"));
  // Removed only after the database was built, so the index still lists a path that the disk no
  // longer has.
  std::filesystem::remove(root / "sub/report-gone.txt");
  const auto index = system_name_index((dir.path() / "db").string());

  auto answer = index->query(NameIndexQuery{.patterns = {"*report*"}});
  ASSERT_TRUE(answer) << answer.error();
  // Four names match whatever their case: Report.pdf, reports, "-rf report.txt" and
  // report-gone.txt. The total counts database matches, while the records checked next hold just
  // the three that still exist.
  EXPECT_EQ(answer->total, 4u);  // the gone file is still in the database
  EXPECT_EQ(paths_of(*answer), (std::vector<std::string>{(root / "Report.pdf").string(), (root / "reports").string(),
                                                         (root / "sub/-rf report.txt").string()}));
  for (const auto& r : answer->records) {
    if (r.path.ends_with("Report.pdf")) {
      EXPECT_EQ(r.size, std::optional<std::uint64_t>(5));
    }
    if (r.path.ends_with("reports")) {
      EXPECT_TRUE(r.is_folder);
    }
    EXPECT_TRUE(r.modified.has_value());
  }

  // Every pattern is required, and one starting with "-" stays a pattern.
  answer = index->query(NameIndexQuery{.patterns = {"-rf*", "*report*"}});
  ASSERT_TRUE(answer) << answer.error();
  // "-rf*" can match only if it is held against the file name, since the full path starts with
  // "/".
  EXPECT_EQ(paths_of(*answer), std::vector<std::string>{(root / "sub/-rf report.txt").string()});
  answer = index->query(NameIndexQuery{.patterns = {"*nothing-like-it*"}});
  ASSERT_TRUE(answer);
  EXPECT_TRUE(answer->records.empty());

  EXPECT_EQ(index->probe(), NameIndexProbe::Answered);
}

TEST(PlocateIndex, ProbeTellsEmptyFromMissing) {
  if (!tools_present()) GTEST_SKIP() << "plocate is not installed";
  TempDir dir;
  // An existing database of an empty folder has to be told apart from a database file that is not
  // there.
  ASSERT_TRUE(build_database(dir.mkdir("empty"), dir.path() / "db"));
  EXPECT_EQ(system_name_index((dir.path() / "db").string())->probe(), NameIndexProbe::Empty);
  const auto missing = system_name_index((dir.path() / "no-such-db").string());
  EXPECT_EQ(missing->probe(), NameIndexProbe::NoAnswer);
  EXPECT_FALSE(missing->query(NameIndexQuery{.patterns = {"*x*"}}));
}

TEST(PlocateIndex, NoAnswerWithoutTheProgram) {
  TempDir dir;
  quorin::testing::EnvGuard env;
  // The search path now holds just an empty folder, so no plocate can be found even where it is
  // installed.
  env.set("PATH", dir.path().string());
  EXPECT_EQ(system_name_index()->probe(), NameIndexProbe::NoAnswer);
}

}  // namespace
}  // namespace quorin::platform
