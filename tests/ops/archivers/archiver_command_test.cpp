/*
 * Pins the exact command line and standard input built for each archiver family, for listing and
 * extracting, with and without a password. No program is run.
 */
#include "ops/archivers/archiver_command.h"

#include <gtest/gtest.h>

namespace quorin::ops {
namespace {

using Args = std::vector<std::string>;

TEST(ArchiverCommand, ListAndExtractArguments) {
  struct Case {
    ArchiverCommand command;
    Args args;
    std::optional<std::string> input;
  };
  const std::optional<std::string> none;
  const std::optional<std::string> pw = "s3cret";
  // The two families spell the password switch in opposite ways. For 7-Zip an empty -p means no
  // password, and leaving it out makes the program ask; for unrar -p- means do not ask and a bare
  // -p asks. The answer is the input, ended by a newline. The slash after unrar's destination
  // marks it as a folder.
  const Case cases[] = {
      {archiver_list_command(ArchiverFamily::seven_zip, "/a/-x.rar", none),
       {"l", "-slt", "-sccUTF-8", "-p", "--", "/a/-x.rar"},
       none},
      {archiver_list_command(ArchiverFamily::seven_zip, "/a/x.rar", pw),
       {"l", "-slt", "-sccUTF-8", "--", "/a/x.rar"},
       "s3cret\n"},
      {archiver_list_command(ArchiverFamily::unrar, "/a/x.rar", none), {"l", "-p-", "/a/x.rar"}, none},
      {archiver_list_command(ArchiverFamily::unrar, "/a/x.rar", pw), {"l", "-p", "/a/x.rar"}, "s3cret\n"},
      {archiver_extract_command(ArchiverFamily::seven_zip, "/a/x.rar", none, "/d"),
       {"x", "-y", "-bsp1", "-sccUTF-8", "-p", "-o/d", "--", "/a/x.rar"},
       none},
      {archiver_extract_command(ArchiverFamily::seven_zip, "/a/x.rar", pw, "/d"),
       {"x", "-y", "-bsp1", "-sccUTF-8", "-o/d", "--", "/a/x.rar"},
       "s3cret\n"},
      {archiver_extract_command(ArchiverFamily::unrar, "/a/x.rar", none, "/d"), {"x", "-y", "-p-", "/a/x.rar", "/d/"},
       none},
      {archiver_extract_command(ArchiverFamily::unrar, "/a/x.rar", pw, "/d"),
       {"x", "-y", "-p", "/a/x.rar", "/d/"},
       "s3cret\n"},
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(cases[i].command.args, cases[i].args) << "case " << i;
    // A missing input differs from an empty one, so the optionals are compared whole.
    EXPECT_EQ(cases[i].command.input, cases[i].input) << "case " << i;
  }
}

}  // namespace
}  // namespace quorin::ops
