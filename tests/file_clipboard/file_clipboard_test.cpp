/*
 * Checks how the program's own file clipboard and the desktop's pasteboard work together. Copying
 * or cutting writes to both: URLs and text go to the pasteboard, while the paths and the cut mark
 * are also kept in the process. Reading prefers files on the pasteboard and uses the program's own
 * record to tell whether they are still a cut. That record is shared by the whole process, so each
 * test starts and ends by clearing it.
 */
#include "file_clipboard/file_clipboard.h"

#include <gtest/gtest.h>

#include "platform/transfer/fake_pasteboard.h"
#include "store/activity/activity_log.h"
#include "store/activity/activity_retain.h"

namespace quorin::file_clipboard {
namespace {

class FileClipboard : public ::testing::Test {
 protected:
  void SetUp() override {
    clear_file_clipboard();
    // The log outlives a single test too, and the first test reads its front entry, so it has to
    // start out empty.
    store::reset_activity_log_for_tests();
    store::set_activity_retain(2);
  }
  void TearDown() override { clear_file_clipboard(); }

  platform::FakePasteboard pasteboard;
};

TEST_F(FileClipboard, CopyAndCutOfferFileUrlsAndRememberTheCut) {
  set_file_clipboard(pasteboard, {"/a/b c.txt", "/a/c"}, true);
  ASSERT_TRUE(pasteboard.files().has_value());
  // The URLs escape the space as %20, while the text form keeps the plain paths, one to a line.
  EXPECT_EQ(pasteboard.files()->uris, (std::vector<std::string>{"file:///a/b%20c.txt", "file:///a/c"}));
  EXPECT_EQ(pasteboard.files()->text, "/a/b c.txt\n/a/c");
  EXPECT_TRUE(pasteboard.files()->cut);
  EXPECT_TRUE(file_clipboard_is_cut());
  // Paths are compared after tidying, so "/a//c/" is the cut "/a/c". "/a/b" is only the beginning
  // of "/a/b c.txt" and doesn't count.
  EXPECT_TRUE(file_clipboard_cut_contains("/a//c/"));
  EXPECT_FALSE(file_clipboard_cut_contains("/a/b"));
  EXPECT_EQ(store::activity_entries().front().kind, store::ActivityKind::cut);
  EXPECT_EQ(store::activity_entries().front().succeeded, 2u);
  // Our own files come back from the pasteboard as cut.
  EXPECT_EQ(read_file_clipboard(pasteboard), (FileClipboardContent{.paths = {"/a/b c.txt", "/a/c"}, .cut = true}));

  // A plain copy replaces the cut, so none of the earlier cut marks may remain.
  set_file_clipboard(pasteboard, {"/a/b.txt"}, false);
  EXPECT_FALSE(file_clipboard_is_cut());
  EXPECT_FALSE(file_clipboard_cut_contains("/a/b.txt"));
  EXPECT_EQ(read_file_clipboard(pasteboard), (FileClipboardContent{.paths = {"/a/b.txt"}, .cut = false}));

  // An empty selection leaves both clipboards as they were.
  set_file_clipboard(pasteboard, {}, true);
  EXPECT_TRUE(file_clipboard_has_paths());
  EXPECT_EQ(pasteboard.file_uris().size(), 1u);
}

TEST_F(FileClipboard, ANameThatIsNotUtf8GoesRoundTheClipboardAsItsBytes) {
  // The byte E9 before a dot is not valid UTF-8. It must travel as %E9 and come back as the same
  // single byte, or the path would no longer name the file.
  const std::string name = "/d/caf\xE9.txt";
  set_file_clipboard(pasteboard, {name}, true);
  EXPECT_EQ(pasteboard.files()->uris, (std::vector<std::string>{"file:///d/caf%E9.txt"}));
  EXPECT_EQ(read_file_clipboard(pasteboard), (FileClipboardContent{.paths = {name}, .cut = true}));
  // The same name copied by another program.
  clear_file_clipboard();
  pasteboard.set_files({.uris = {"file:///d/caf%e9.txt"}, .text = "", .cut = false});
  // The lower-case %e9 decodes to the same byte. With the program's own clipboard cleared, the
  // paths can only have come from the pasteboard.
  EXPECT_EQ(read_file_clipboard(pasteboard), (FileClipboardContent{.paths = {name}, .cut = false}));
}

TEST_F(FileClipboard, ClearingACutMakesTheNextPasteACopy) {
  set_file_clipboard(pasteboard, {"/x/1", "/x/2"}, true);
  ASSERT_TRUE(read_file_clipboard(pasteboard)->cut);
  clear_file_clipboard();  // what a paste of a cut does
  // The files are still on the pasteboard, but without the program's own record of the cut they
  // read as a copy, so a second paste doesn't move them again.
  EXPECT_EQ(read_file_clipboard(pasteboard), (FileClipboardContent{.paths = {"/x/1", "/x/2"}, .cut = false}));
}

TEST_F(FileClipboard, CopyPathPutsTextAndEmptiesTheClipboard) {
  set_file_clipboard(pasteboard, {"/x/1"}, true);
  copy_paths_as_text(pasteboard, {"/x/1", "/y/2"});
  EXPECT_EQ(pasteboard.text(), "/x/1\n/y/2");
  EXPECT_FALSE(file_clipboard_has_paths());
  // Paths put there as text are not taken for files.
  EXPECT_FALSE(read_file_clipboard(pasteboard).has_value());
}

TEST_F(FileClipboard, OtherProgramsFilesWinAndOddUrlsAreSkipped) {
  set_file_clipboard(pasteboard, {"/mine"}, true);
  pasteboard.set_files(
      {.uris = {"file://localhost/their%2Ffile", "http://host/x", "file://nohost", "file:///a%00b", "file://far/x"}, .text = "", .cut = false});
  // Only the first URL is left: localhost is this machine and %2F decodes to a slash. The others
  // have a different scheme, no path, a NUL byte or a foreign host.
  EXPECT_EQ(read_file_clipboard(pasteboard), (FileClipboardContent{.paths = {"/their/file"}, .cut = false}));
  // Text only on the pasteboard: our cut still stands.
  pasteboard.set_text("hello");
  EXPECT_EQ(read_file_clipboard(pasteboard), (FileClipboardContent{.paths = {"/mine"}, .cut = true}));
}

}  // namespace
}  // namespace quorin::file_clipboard
