/*
 * Checks how a path is mapped to the key of its icon and how that key finds an image.
 * file_icon_key uses the volume roots and two tables: PathIconTable gives ids to paths as they are
 * interned, and FileIconTable holds icons already known for single files. Without an entry of its
 * own a path gets the key of its extension or the plain folder key, and icon_id_for_key has a
 * further fallback for keys with no image.
 */
#include "fs/listing/icon_key.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>


namespace quorin::fs {
namespace {

const std::vector<std::string> kRoots = {"/", "/media/u/USB"};

TEST(IconKey, FilesShareTheirExtensionsKey) {
  PathIconTable paths;
  FileIconTable files;
  const auto key = [&](const char* path) { return file_icon_key(path, false, kRoots, paths, files); };
  EXPECT_EQ(key("/d/Report.PDF"), key("/e/report.pdf"));
  EXPECT_EQ(key("/d/report.pdf").extension_text(), "pdf");
  EXPECT_EQ(key("/d/README"), IconKey::extension(""));
  // The only dot is the leading one, so the whole name counts as the name and there is no
  // extension.
  EXPECT_EQ(key("/d/.bashrc").ext_length, 0);
  // The 20 letters are lowered and cut to 16, a to p.
  EXPECT_EQ(key("/d/x.ABCDEFGHIJKLMNOPQRST").extension_text(), "abcdefghijklmnop");
  EXPECT_EQ(key("/d/x.\xff").ext_length, 0);
  // Its 16th and 17th bytes are one character: the cut leaves half of it.
  const IconKey split = key("/d/x.aaaaaaaaaaaaaaa\xc3\xa9");
  // The length counts the raw bytes kept, 15 letters and the byte C3, while the text comes back
  // empty because those bytes are not valid UTF-8. A length above zero therefore does not promise
  // a text.
  EXPECT_EQ(split.ext_length, 16);
  EXPECT_EQ(split.extension_text(), "");
}

TEST(IconKey, VolumeRootsGetTheirOwnPathKey) {
  PathIconTable paths;
  FileIconTable files;
  const IconKey root = file_icon_key("/", true, kRoots, paths, files);
  const IconKey usb = file_icon_key("/media/u/USB", true, kRoots, paths, files);
  EXPECT_EQ(root, IconKey::with_id(IconKey::Kind::Path, 0));
  // Ids follow the order of interning: / came first and has 0.
  EXPECT_EQ(usb, IconKey::with_id(IconKey::Kind::Path, 1));
  EXPECT_EQ(file_icon_key("/", true, kRoots, paths, files), root);  // interned once
  EXPECT_EQ(paths.path_of(1), "/media/u/USB");
  EXPECT_EQ(file_icon_key("/home/u", true, kRoots, paths, files), IconKey::folder());
}

TEST(IconKey, AFullPathTableFallsBack) {
  PathIconTable paths(2);
  FileIconTable files;
  ASSERT_TRUE(paths.intern("/a"));
  ASSERT_TRUE(paths.intern("/b"));
  EXPECT_EQ(paths.intern("/c"), std::nullopt);
  // A full table still answers for the paths it holds; only new ones are refused.
  EXPECT_EQ(paths.intern("/a"), 0);
  // With no room for the root, file_icon_key gives the plain folder key, whereas path_icon_key has
  // no fallback and returns nothing.
  EXPECT_EQ(file_icon_key("/media/u/USB", true, kRoots, paths, files), IconKey::folder());
  EXPECT_EQ(path_icon_key("/home/u/Documents", paths), std::nullopt);
}

TEST(IconKey, FullSizeTableHoldsExactly65535Paths) {
  PathIconTable paths;
  for (int i = 0; i < 65535; ++i) ASSERT_TRUE(paths.intern("/p" + std::to_string(i))) << i;
  EXPECT_EQ(paths.intern("/one-more"), std::nullopt);
  // Ids start at 0, so the last of 65535 paths has 65534.
  EXPECT_EQ(paths.intern("/p65534"), 65534);
}

TEST(IconKey, ShortcutsAndProgramsUseTheirOwnIconWhenKnown) {
  PathIconTable paths;
  FileIconTable files;
  files.set("/d/app.EXE", 7);
  files.set("/d/known.lnk", 3);
  EXPECT_EQ(file_icon_key("/d/app.EXE", false, kRoots, paths, files), IconKey::with_id(IconKey::Kind::Program, 7));
  EXPECT_EQ(file_icon_key("/d/known.lnk", false, kRoots, paths, files), IconKey::with_id(IconKey::Kind::Shortcut, 3));
  // This shortcut has no icon set, so it shares the key of its extension.
  EXPECT_EQ(file_icon_key("/d/other.lnk", false, kRoots, paths, files), IconKey::extension("lnk"));
}

TEST(IconKey, AtlasLookupFallsBackToTheGenericExtension) {
  const std::unordered_map<IconKey, std::uint32_t, IconKeyHash> entries = {
      {IconKey::extension("lnk"), 10}, {IconKey::extension("exe"), 11}, {IconKey::with_id(IconKey::Kind::Program, 2), 12}};
  EXPECT_EQ(icon_id_for_key(entries, IconKey::with_id(IconKey::Kind::Program, 2)), 12U);
  // Program 4 has no image and falls back to the exe entry, 11; a shortcut falls back to lnk, 10.
  EXPECT_EQ(icon_id_for_key(entries, IconKey::with_id(IconKey::Kind::Program, 4)), 11U);
  EXPECT_EQ(icon_id_for_key(entries, IconKey::with_id(IconKey::Kind::OwnIcon, 4)), 11U);
  EXPECT_EQ(icon_id_for_key(entries, IconKey::with_id(IconKey::Kind::Shortcut, 4)), 10U);
  // A path key has no extension to fall back on, and a missing extension is not replaced by
  // another, so both end in no icon.
  EXPECT_EQ(icon_id_for_key(entries, IconKey::with_id(IconKey::Kind::Path, 4)), std::nullopt);
  EXPECT_EQ(icon_id_for_key(entries, IconKey::extension("pdf")), std::nullopt);
}

}  // namespace
}  // namespace quorin::fs
