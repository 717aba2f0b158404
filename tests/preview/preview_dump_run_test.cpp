/*
 * Runs the preview dump program as a child process and checks what it leaves behind: the exit
 * status, standard output and the file named by its third argument. Inputs and outputs share one
 * temporary directory per test, which has to outlive the runs. A table drives the readable and
 * binary inputs, and a second test covers the failing exits.
 */
#include <gtest/gtest.h>

#include "preview/workbook_fixtures.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace quorin::preview {
namespace {

using fixtures::xlsx_members;
using fixtures::zip_bytes;

quorin::testing::ProgramResult dump(const std::vector<std::string>& args) {
  return quorin::testing::finish_program(*std::make_unique<quorin::testing::RunningProgram>(
      quorin::testing::start_program(QUORIN_PREVIEW_DUMP, args)));
}

// Without a newline find gives npos, and substr then returns the whole text.
std::string first_line(const std::string& text) { return text.substr(0, text.find('\n')); }

TEST(PreviewDumpRun, TextAndSheetsBecomePlainText) {
  quorin::testing::TempDir dir;
  std::string many;
  for (int i = 0; i < 600; ++i) many += "x\n";
  // Row 2 is absent and C3 stands alone, so the sheet counts as 3 × 3, yet its first row prints as
  // two fields with no trailing tab.
  const std::string rows = R"(<row><c><v>1</v></c><c t="inlineStr"><is><t>b</t></is></c></row>)"
                           R"(<row r="3"><c r="C3"><v>2.5</v></c></row>)";
  // The exit status and the header's status differ: 600 lines of two bytes are cut after 500,
  // giving status=1 and next_offset=1000 (500 × 2), while the program still exits with 0.
  const struct {
    std::string name;
    std::string content;
    std::vector<std::string> extra;
    int status;
    std::string header;
    std::string second;  // the line after the header
  } cases[] = {
      {"short.txt", "one\ntwo", {}, 0, "status=0 encoding=UTF-8 lines=2 next_offset=0", "one"},
      {"many.txt", many, {}, 0, "status=1 encoding=UTF-8 lines=500 next_offset=1000", "x"},
      {"bin.txt", std::string("a\0b", 3), {}, 1, "status=2 encoding=UTF-8 lines=0 next_offset=0", ""},
      {"book.xlsx", zip_bytes(xlsx_members({{"A", "<row><c><v>9</v></c></row>"}, {"B", rows}})), {"--sheet=1"}, 0,
       "sheet rows=3 shown_cols=3 total_rows=3 total_cols=3", "1\tb"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string file = dir.write(c.name, c.content);
    const std::string out = (dir.path() / (c.name + ".out")).string();
    std::vector<std::string> args{file, "256", out};
    args.insert(args.end(), c.extra.begin(), c.extra.end());
    const quorin::testing::ProgramResult result = dump(args);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(first_line(result.out), c.header);
    const std::string written = quorin::testing::read_file(out);
    EXPECT_EQ(first_line(written), c.header);
    const std::string rest = written.substr(written.find('\n') + 1);
    EXPECT_EQ(first_line(rest), c.second);
  }
}

TEST(PreviewDumpRun, UnreadableWorkbookHasNoContentAndBadSheetIsAUsageError) {
  quorin::testing::TempDir dir;
  const std::string broken = dir.write("broken.xlsx", "nope");
  const std::string out = (dir.path() / "o").string();
  EXPECT_EQ(dump({broken, "256", out}).status, 1);
  // The workbook is the same unreadable one, so 2 instead of 1 shows that the bad switch decides
  // the exit status.
  EXPECT_EQ(dump({broken, "256", out, "--sheet=x"}).status, 2);
}

}  // namespace
}  // namespace quorin::preview
