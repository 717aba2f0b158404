#include "fs/listing/listing_names.h"

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/listing/folder_listing.h"
#include "fs/listing/icon_key_set.h"
#include "fs/listing/hidden_rules.h"
#include "fs/listing/listing_services.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"
#include "fs/tabs/tab_context.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

using quorin::testing::TempDir;

// Names that tie without regard to case, digits of several lengths,
// letters beyond ASCII and Chinese names, as folders and as files, and
// enough plain names that the listing keeps its keys in several blocks,
// with dot names among them that the listing leaves out.
void fill_tricky_folder(TempDir& dir) {
  const std::vector<std::string> tricky = {"File", "file", "FILE", "a10", "a9", "a09", "Ärger", "ärger",
                                           "Zeta", "文档", "文件", "Ωmega", "ωmega", "report", "x1y2", "X1Y10"};
  for (std::size_t i = 0; i < tricky.size(); ++i) {
    dir.write(tricky[i], std::string(i, 'x'));
    dir.mkdir("dir " + tricky[i]);
  }
  dir.mkdir("Report");  // a folder twin of the file "report"
  for (int i = 0; i < 700; ++i) dir.write((i % 2 == 0 ? "Item " : "item ") + std::to_string(i * 7919 % 1000), "");
  for (int i = 0; i < 700; i += 45) dir.write(".dot " + std::to_string(i), "");
  dir.mkdir(".hidden folder");
}

std::vector<std::uint32_t> shown_entries(const FileTab& tab) {
  std::vector<std::uint32_t> out;
  for (const ViewRow& row : tab.rows) out.push_back(row.entry);
  return out;
}

// A tab that takes the names its listing made sorts every way exactly as
// one that lower-cases and keys the names itself, whether the listing ran
// on one thread or with the pool's help.
TEST(ListingNames, ATabSortsByTheListingsNamesAsByItsOwn) {
  TempDir dir;
  fill_tricky_folder(dir);
  const std::string folder = dir.path().string();
  const HiddenRules rules{};
  for (const std::size_t parallel_from : {std::size_t{0}, SIZE_MAX}) {
    ListingNames names;
    const auto listed =
        list_folder_path_split(folder, rules, nullptr, default_listing_services(), parallel_from, &names);
    const auto plain = list_folder_path_split(folder, rules, nullptr, default_listing_services(), parallel_from);
    ASSERT_TRUE(listed.has_value());
    ASSERT_TRUE(plain.has_value());
    // The listing's order is the program's name order either way.
    EXPECT_TRUE(*listed == *plain);
    EXPECT_EQ(listed->size(), 16U * 2 + 1 + 700);
    ASSERT_TRUE(names.fit(listed->size()));

    FileTab given = build_file_tab(TabContext{}, folder, *listed, std::move(names));
    FileTab own = build_file_tab(TabContext{}, folder, *listed);
    EXPECT_EQ(given.sort_names, own.sort_names);
    for (const SortKey key : {SortKey::Name, SortKey::Size, SortKey::Type, SortKey::Modified}) {
      for (const FolderPlacement placement :
           {FolderPlacement::FoldersFirst, FolderPlacement::FilesFirst, FolderPlacement::Mixed}) {
        for (const bool ascending : {true, false}) {
          for (FileTab* tab : {&given, &own}) {
            tab->sort_key = key;
            tab->placement = placement;
            tab->sort_ascending = ascending;
            rebuild_view(*tab);
          }
          EXPECT_EQ(shown_entries(given), shown_entries(own))
              << "key " << static_cast<int>(key) << " placement " << static_cast<int>(placement) << " ascending "
              << ascending << " parallel from " << parallel_from;
        }
      }
    }
    EXPECT_EQ(given.sort_keys.ranks(), own.sort_keys.ranks());
  }
}

// Names the listing did not make, or made for other entries, are not
// trusted: the tab makes its own.
TEST(ListingNames, NamesOfOtherEntriesAreNotTaken) {
  TempDir dir;
  dir.write("B", "");
  dir.write("a", "");
  const std::string folder = dir.path().string();
  ListingNames names;
  auto listed = list_folder_path(folder, HiddenRules{}, nullptr, default_listing_services(), &names);
  ASSERT_TRUE(listed.has_value());
  listed->pop_back();
  const FileTab tab = build_file_tab(TabContext{}, folder, *listed, std::move(names));
  EXPECT_EQ(tab.sort_names, (std::vector<std::string>{"a"}));
  EXPECT_EQ(tab.rows.size(), 1U);
}

// Files of several kinds in runs and alone, upper-case extensions,
// folders, links to files (drawn with their target's key), to folders and
// to nothing, and enough items for several blocks.
void fill_icon_folder(TempDir& dir) {
  for (const char* name : {"a.TXT", "b.txt", "c.png", "d.tar.gz", "no extension", ".dot.png", "e.lnk", "f.exe",
                           "target.pdf", "g.averyveryverylongextension"}) {
    dir.write(name, "");
  }
  for (int i = 0; i < 600; ++i) dir.write("photo " + std::to_string(i) + (i % 50 == 0 ? ".jpeg" : ".jpg"), "");
  dir.mkdir("folder");
  dir.mkdir("other.folder");
  std::filesystem::create_symlink("target.pdf", dir.path() / "link to file.md");
  std::filesystem::create_directory_symlink("folder", dir.path() / "link to folder.doc");
  std::filesystem::create_symlink("missing.mp3", dir.path() / "dangling.wav");
}

IconKeySet walked_icon_keys(const std::vector<DirEntry>& entries) {
  FileTab tab;
  tab.entries = entries;
  refill_icon_keys(tab);
  return tab.icon_keys;
}

// The icon keys a listing brings are those a walk over its entries makes,
// on one thread or with the pool's help, and a tab that takes them has the
// same set as one that walks.
TEST(ListingNames, TheListingsIconKeysAreThoseOfItsEntries) {
  TempDir dir;
  fill_icon_folder(dir);
  const std::string folder = dir.path().string();
  for (const std::size_t parallel_from : {std::size_t{0}, SIZE_MAX}) {
    ListingNames names;
    const auto listed =
        list_folder_path_split(folder, HiddenRules{}, nullptr, default_listing_services(), parallel_from, &names);
    ASSERT_TRUE(listed.has_value());
    const IconKeySet walked = walked_icon_keys(*listed);
    EXPECT_GE(walked.size(), 10U);
    EXPECT_TRUE(walked.contains(IconKey::folder()));
    EXPECT_TRUE(walked.contains(IconKey::extension("pdf")));  // the linked file's
    EXPECT_EQ(names.icon_keys, walked) << "parallel from " << parallel_from;

    FileTab tab = build_file_tab(TabContext{}, folder, *listed, std::move(names));
    EXPECT_EQ(tab.icon_keys, walked);
  }
}

// Entries that came in after the listing (a sub-folder's, listed into the
// tab) get their keys beside the listing's; a tab whose entries were
// replaced without the listing's keys walks them all.
TEST(ListingNames, EntriesAddedAfterTheListingGetTheirIconKeys) {
  TempDir dir;
  dir.write("a.txt", "");
  dir.mkdir("sub");
  const std::string folder = dir.path().string();
  ListingNames names;
  auto listed = list_folder_path(folder, HiddenRules{}, nullptr, default_listing_services(), &names);
  ASSERT_TRUE(listed.has_value());
  FileTab tab = build_file_tab(TabContext{}, folder, {});
  set_entries(tab, *listed, {}, std::move(names));
  DirEntry child;
  child.path = folder + "/sub/b.ogg";
  child.name = "b.ogg";
  tab.entries.push_back(child);
  refill_icon_keys(tab);
  EXPECT_EQ(tab.icon_keys, walked_icon_keys(tab.entries));
  EXPECT_TRUE(tab.icon_keys.contains(IconKey::extension("ogg")));

  set_entries(tab, {child}, {});
  refill_icon_keys(tab);
  EXPECT_EQ(tab.icon_keys, (IconKeySet{IconKey::extension("ogg")}));
}

}  // namespace
}  // namespace quorin::fs
