/*
 * Runs the listing and extracting functions against real child processes, with shell scripts in
 * place of the archivers. Each script first saves its arguments and standard input to files, then
 * runs the body the test chose, so a test can check both what was sent and how the answer was
 * understood. Outcomes, progress in the shared job and cancelling from another thread are covered.
 */
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <fstream>
#include <thread>

#include "ops/archivers/extract_with_7zz.h"
#include "ops/archivers/list_with_7zz.h"
#include "ops/archivers/recorded_outputs.h"
#include "support/temp_dir.h"

namespace quorin::ops {
namespace {

// Fake archivers: shell scripts that note their arguments and standard
// input, then replay a recorded output and exit with a chosen status.
class ExternalArchiverRun : public ::testing::Test {
 protected:
  // The script writes one argument per line, then copies standard input until it ends, and only
  // then runs the body. A caller that left the input open would therefore hang here. Every call
  // writes the same bin/fake, so a test can use only the latest fake.
  ExternalArchiver fake(ArchiverFamily family, std::string_view body) {
    const auto script = dir_.write(
        "bin/fake", "#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > '" + (dir_.path() / "args").string() +
                        "'\ncat > '" + (dir_.path() / "stdin").string() + "'\n" + std::string(body) + "\n");
    ::chmod(script.c_str(), 0755);
    return ExternalArchiver{.program = script.string(), .family = family};
  }
  // A script that prints the file's content, written beside it.
  std::string replay(std::string_view name, std::string_view content) {
    return "cat '" + dir_.write(name, content).string() + "'";
  }
  // Reads back what a script left in the temporary folder. The args and stdin files describe the
  // latest run only, because each run overwrites them.
  std::string noted(std::string_view name) const { return testing::read_file(dir_.path() / name); }

  FileJob job_{1, FileJobKind::Extract, "x.rar", "dest", 1};
  testing::TempDir dir_;
};

TEST_F(ExternalArchiverRun, SevenZipListingWithPasswordOnStandardInput) {
  const auto archiver = fake(ArchiverFamily::seven_zip, replay("out.txt", recorded::kSevenZipEncrypted7z));
  const auto outcome = list_with_7zz(archiver, "/data/enc.7z", std::string("pa ss"));
  ASSERT_EQ(outcome.kind, ListOutcome::Kind::Listed);
  ASSERT_EQ(outcome.entries.size(), 3u);
  EXPECT_EQ(outcome.entries[1].path, "a.txt");
  // There is no -p among the arguments, which is what makes 7-Zip ask for the password and read it
  // from standard input. The space in it arrives unchanged.
  EXPECT_EQ(noted("args"), "l\n-slt\n-sccUTF-8\n--\n/data/enc.7z\n");
  EXPECT_EQ(noted("stdin"), "pa ss\n");
}

// The password reaches unrar only through its standard input: nothing in
// its arguments, which other users can read, carries it.
TEST_F(ExternalArchiverRun, UnrarTakesThePasswordOnStandardInput) {
  const auto archiver = fake(ArchiverFamily::unrar, replay("out.txt", recorded::kUnrarListing));
  ASSERT_EQ(list_with_7zz(archiver, "/data/photos.rar", std::string("pa ss")).kind, ListOutcome::Kind::Listed);
  EXPECT_EQ(noted("args"), "l\n-p\n/data/photos.rar\n");
  EXPECT_EQ(noted("stdin"), "pa ss\n");
  const std::optional<std::string> password = "pa ss";
  EXPECT_EQ(extract_with_7zz(archiver, "/data/photos.rar", password, "/dest", job_, 10), ExtractOutcome::Ok);
  // The arguments now belong to the second run, the extraction, which replaced those of the
  // listing.
  EXPECT_EQ(noted("args"), "x\n-y\n-p\n/data/photos.rar\n/dest/\n");
  EXPECT_EQ(noted("stdin"), "pa ss\n");
}

TEST_F(ExternalArchiverRun, UnrarListing) {
  const auto archiver = fake(ArchiverFamily::unrar, replay("out.txt", recorded::kUnrarListing));
  const auto outcome = list_with_7zz(archiver, "/data/photos.rar", std::nullopt);
  ASSERT_EQ(outcome.kind, ListOutcome::Kind::Listed);
  EXPECT_EQ(outcome.entries.size(), 4u);
  EXPECT_TRUE(outcome.entries[1].encrypted);
  EXPECT_EQ(noted("stdin"), "");  // the null device
}

TEST_F(ExternalArchiverRun, FailuresAndWrongPasswords) {
  struct Case {
    ArchiverFamily family;
    std::string body;
    ListOutcome::Kind listed;
    ExtractOutcome extracted;
  };
  using K = ListOutcome::Kind;
  const auto seven = ArchiverFamily::seven_zip;
  const auto unrar = ArchiverFamily::unrar;
  // For 7-Zip the words "Wrong password" count on either output stream, but only together with a
  // failing status. For unrar the exit code 11 decides and the same words with code 3 are a plain
  // failure. A listing can fail where extraction succeeds: with status 0 but no entries or no
  // table there is nothing to list, yet the extraction is taken at its word.
  const Case cases[] = {
      {seven, "echo 'ERROR: x.rar : Cannot open encrypted archive. Wrong password?' >&2; exit 2", K::WrongPassword,
       ExtractOutcome::WrongPassword},
      {seven, "echo 'Wrong password'; exit 2", K::WrongPassword, ExtractOutcome::WrongPassword},
      {seven, "echo 'Wrong password'; exit 0", K::Failed, ExtractOutcome::Ok},  // no entries; success
      {seven, "echo 'Data Error'; exit 2", K::Failed, ExtractOutcome::Failed},
      {unrar, "exit 11", K::WrongPassword, ExtractOutcome::WrongPassword},
      {unrar, "echo 'Wrong password'; exit 3", K::Failed, ExtractOutcome::Failed},
      {unrar, "kill -11 $$", K::Failed, ExtractOutcome::Failed},  // a signal is no exit code
      {unrar, "echo 'no table'; exit 0", K::Failed, ExtractOutcome::Ok},
  };
  for (const auto& c : cases) {
    const auto archiver = fake(c.family, c.body);
    EXPECT_EQ(list_with_7zz(archiver, "/x.rar", std::nullopt).kind, c.listed) << c.body;
    EXPECT_EQ(extract_with_7zz(archiver, "/x.rar", std::nullopt, "/d", job_, 10), c.extracted) << c.body;
  }
  // A program that cannot be started is reported as an ordinary failure by both functions.
  const ExternalArchiver missing{.program = (dir_.path() / "nowhere").string(), .family = seven};
  EXPECT_EQ(list_with_7zz(missing, "/x.rar", std::nullopt).kind, K::Failed);
  EXPECT_EQ(extract_with_7zz(missing, "/x.rar", std::nullopt, "/d", job_, 10), ExtractOutcome::Failed);
}

TEST_F(ExternalArchiverRun, ExtractionProgressFromOutput) {
  // With a total of 1000 the steps are 0% for 0 bytes, then 12 and its % sign from two separate
  // writes for 120, then 1234%, which has too many digits and is ignored, then 100% twice for
  // 1000. The line on standard error must not disturb the count.
  const auto archiver = fake(ArchiverFamily::seven_zip,
                             "printf '  0%%\\b\\b\\b\\b 12'; printf '%%\\b\\b\\b\\b1234%%'; "
                             "printf ' 100%%\\b\\b\\b\\b100%%\\nEverything is Ok\\n'; "
                             "printf 'noise\\n' >&2");
  EXPECT_EQ(extract_with_7zz(archiver, "/x.rar", std::string("pw"), "/dest", job_, 1000), ExtractOutcome::Ok);
  EXPECT_EQ(job_.done_bytes.load(), 1000u);
  EXPECT_EQ(noted("args"), "x\n-y\n-bsp1\n-sccUTF-8\n-o/dest\n--\n/x.rar\n");
  EXPECT_EQ(noted("stdin"), "pw\n");
}

// Signal 0 sends nothing and only asks whether the process exists. A killed child that nobody has
// waited for still exists as a zombie, so ESRCH shows that it was reaped too.
bool process_gone(pid_t pid) { return ::kill(pid, 0) != 0 && errno == ESRCH; }

TEST_F(ExternalArchiverRun, CancelKillsTheChild) {
  const auto pid_file = dir_.path() / "pid";
  // The number is written to a side file and then renamed, so once the pid file exists it is
  // complete. exec keeps the process number, so $$ is also that of the sleep.
  const auto archiver = fake(ArchiverFamily::seven_zip,
                             "printf ' 40%%'; echo $$ > '" + pid_file.string() + ".tmp'; mv '" + pid_file.string() +
                                 ".tmp' '" + pid_file.string() + "'; exec sleep 600");
  // Starts as Ok so that the expected Cancelled can only come from the worker.
  ExtractOutcome outcome = ExtractOutcome::Ok;
  std::thread worker([&] { outcome = extract_with_7zz(archiver, "/x.rar", std::nullopt, "/d", job_, 100); });
  // Wait for the child to be running before cancelling it.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (!std::filesystem::exists(pid_file) && std::chrono::steady_clock::now() < deadline) std::this_thread::yield();
  ASSERT_TRUE(std::filesystem::exists(pid_file));
  const pid_t pid = std::stoi(noted("pid"));
  job_.cancel();
  // Joining first makes it sound to read outcome, which the worker writes without a lock.
  worker.join();
  EXPECT_EQ(outcome, ExtractOutcome::Cancelled);
  EXPECT_TRUE(process_gone(pid)) << "the child was killed and reaped";
}

// A cancel that arrives while the child finishes still counts as cancelled.
TEST_F(ExternalArchiverRun, CancelWinsOverSuccess) {
  const auto archiver = fake(ArchiverFamily::seven_zip, "exit 0");
  // Cancelling before the call takes chance out of the timing: the child can exit with 0 and the
  // result must still be Cancelled.
  job_.cancel();
  EXPECT_EQ(extract_with_7zz(archiver, "/x.rar", std::nullopt, "/d", job_, 100), ExtractOutcome::Cancelled);
  int status = 0;
  // With no children at all waitpid returns -1, while a child still running would give 0 and a
  // zombie its process number.
  EXPECT_EQ(::waitpid(-1, &status, WNOHANG), -1) << "no child left to reap";
}

}  // namespace
}  // namespace quorin::ops
