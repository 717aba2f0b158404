#include "fs/listing/listing_names.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fs/listing/folder_listing.h"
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

}  // namespace
}  // namespace quorin::fs
