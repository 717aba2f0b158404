#include <gtest/gtest.h>

#include "ops/archivers/extract_with_7zz.h"
#include "ops/archivers/find_archiver.h"
#include "ops/archivers/list_with_7zz.h"
#include "platform/process/process.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

// Against the installed 7-Zip: the password reaches it on standard input,
// for an archive whose member names are encrypted too.
TEST(RealSevenZip, PasswordOnStandardInput) {
  const auto archiver = find_archiver();
  if (!archiver || archiver->family != ArchiverFamily::seven_zip) GTEST_SKIP() << "no 7-Zip on PATH";
  testing::TempDir dir;
  dir.write("src/note.txt", "hello");
  const auto archive = (dir.path() / "enc.7z").string();
  const auto made = platform::run_process_output(
      {.program = archiver->program,
       .args = {"a", "-pright", "-mhe=on", "--", archive, (dir.path() / "src/note.txt").string()}},
      std::chrono::seconds(60));
  ASSERT_TRUE(made.has_value() && made->status == 0);

  const auto listed = list_with_7zz(*archiver, archive, std::string("right"));
  ASSERT_EQ(listed.kind, ListOutcome::Kind::Listed);
  ASSERT_EQ(listed.entries.size(), 1u);
  EXPECT_EQ(listed.entries[0].path, "note.txt");
  EXPECT_TRUE(listed.entries[0].encrypted);
  EXPECT_EQ(list_with_7zz(*archiver, archive, std::string("wrong")).kind, ListOutcome::Kind::WrongPassword);
  EXPECT_EQ(list_with_7zz(*archiver, archive, std::nullopt).kind, ListOutcome::Kind::WrongPassword);

  FileJob job(1, FileJobKind::Extract, "enc.7z", "out", 1);
  const auto out = dir.mkdir("out").string();
  EXPECT_EQ(extract_with_7zz(*archiver, archive, std::string("wrong"), out, job, 5), ExtractOutcome::WrongPassword);
  EXPECT_EQ(extract_with_7zz(*archiver, archive, std::string("right"), out, job, 5), ExtractOutcome::Ok);
  EXPECT_EQ(testing::read_file(dir.path() / "out/note.txt"), "hello");
}

}  // namespace
}  // namespace quorin::ops
