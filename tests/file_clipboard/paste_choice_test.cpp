/*
 * Pins the rule for what a paste takes, given the program's own clipboard and the paths on the
 * pasteboard. Pasteboard paths win whenever there are some, in their own order; the program's
 * clipboard is used only when there are none.
 */
#include "file_clipboard/paste_choice.h"

#include <gtest/gtest.h>

namespace quorin::file_clipboard {
namespace {

using Paths = std::vector<std::string>;

TEST(PasteChoice, PasteboardFilesWinAndAreCutOnlyWhileTheyAreTheCutPaths) {
  const FileClipboardContent cut3{.paths = {"/a", "/b", "/c"}, .cut = true};
  const FileClipboardContent copied3{.paths = {"/a", "/b", "/c"}, .cut = false};
  struct Case {
    const char* what;
    // Here nullopt is an empty program clipboard, while an empty path list means that the
    // pasteboard holds no files.
    std::optional<FileClipboardContent> own;
    Paths pasteboard;
    std::optional<FileClipboardContent> expected;
  };
  // The result is a cut only if the program's clipboard is one and both sides hold the same paths
  // in whatever order. Two of three cut paths, or "/a/" for "/a", make it a copy.
  const Case cases[] = {
      {"another program copied one file", cut3, {"/z"}, FileClipboardContent{.paths = {"/z"}, .cut = false}},
      {"same cut paths in another order", cut3, {"/c", "/a", "/b"},
       FileClipboardContent{.paths = {"/c", "/a", "/b"}, .cut = true}},
      {"no files on the pasteboard", cut3, {}, cut3},
      {"fewer paths than were cut", cut3, {"/a", "/b"}, FileClipboardContent{.paths = {"/a", "/b"}, .cut = false}},
      {"paths compared as exact text", cut3, {"/a/", "/b", "/c"},
       FileClipboardContent{.paths = {"/a/", "/b", "/c"}, .cut = false}},
      {"copied, not cut", copied3, {"/a", "/b", "/c"}, copied3},
      {"program clipboard empty", std::nullopt, {"/a"}, FileClipboardContent{.paths = {"/a"}, .cut = false}},
      {"both empty", std::nullopt, {}, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(paste_choice(c.own, c.pasteboard), c.expected) << c.what;
}

}  // namespace
}  // namespace quorin::file_clipboard
