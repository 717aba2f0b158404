#include "fs/rows/entry_sort.h"

#include <numeric>

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

DirEntry file(std::string name, std::uint64_t size, std::optional<std::int64_t> mtime = std::nullopt) {
  DirEntry e;
  e.name = std::move(name);
  e.size = size;
  if (mtime) e.modified = FileTime{*mtime, 0};
  e.count_state = kNothingToCount;
  return e;
}

DirEntry folder(std::string name, std::uint64_t folders = 0) {
  DirEntry e;
  e.name = std::move(name);
  e.is_folder = true;
  e.folders_below = folders;
  e.count_state = kCountKnown;
  return e;
}

DirEntry drive(std::string name, std::uint64_t free, std::uint64_t total) {
  DirEntry e = folder(std::move(name));
  e.volume = VolumeInfo{"ext4", free, total};
  return e;
}

std::vector<std::string> sorted_names(const std::vector<DirEntry>& entries, SortKey key, bool ascending,
                                      FolderPlacement placement) {
  std::vector<std::string> lower;
  for (const auto& e : entries) {
    std::string l = e.name;
    for (auto& c : l) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    lower.push_back(l);
  }
  std::vector<std::size_t> idx(entries.size());
  std::iota(idx.begin(), idx.end(), 0);
  sort_entry_indices(entries, lower, key, ascending, placement, idx);
  std::vector<std::string> out;
  for (auto i : idx) out.push_back(entries[i].name);
  return out;
}

using Names = std::vector<std::string>;

TEST(EntrySort, PlacementIsNeverReversedByTheDirection) {
  const std::vector<DirEntry> entries = {file("small", 1), folder("b"), file("big", 100), folder("a"), file("mid", 50)};
  EXPECT_EQ(sorted_names(entries, SortKey::Size, false, FolderPlacement::FoldersFirst),
            (Names{"b", "a", "big", "mid", "small"}));  // folders tie on size 0: name order reversed too
  EXPECT_EQ(sorted_names(entries, SortKey::Size, true, FolderPlacement::FilesFirst),
            (Names{"small", "mid", "big", "a", "b"}));
  EXPECT_EQ(sorted_names(entries, SortKey::Name, true, FolderPlacement::Mixed), (Names{"a", "b", "big", "mid", "small"}));
}

TEST(EntrySort, EntriesWithoutATimeComeFirstWhenAscending) {
  const std::vector<DirEntry> entries = {file("x", 0, 200), file("y", 0), file("z", 0, 100), file("w", 0)};
  EXPECT_EQ(sorted_names(entries, SortKey::Modified, true, FolderPlacement::Mixed), (Names{"w", "y", "z", "x"}));
  EXPECT_EQ(sorted_names(entries, SortKey::Modified, false, FolderPlacement::Mixed), (Names{"x", "z", "y", "w"}));
}

TEST(EntrySort, UncountedFoldersCountAsNone) {
  DirEntry asked = folder("asked", 50);
  asked.count_state = kNothingToCount;
  const std::vector<DirEntry> entries = {folder("three", 3), asked, folder("one", 1)};
  EXPECT_EQ(sorted_names(entries, SortKey::Folders, true, FolderPlacement::Mixed), (Names{"asked", "one", "three"}));
}

TEST(EntrySort, DrivesBySizeOrderByUsedFraction) {
  const std::vector<DirEntry> entries = {drive("full", 0, 100), drive("empty", 100, 100), drive("half", 50, 100),
                                         drive("odd", 500, 100)};  // more free than total: nothing used
  EXPECT_EQ(sorted_names(entries, SortKey::Size, true, FolderPlacement::FoldersFirst),
            (Names{"empty", "odd", "half", "full"}));
}

TEST(EntrySort, StableAndTotalOnManyEqualKeys) {
  std::vector<DirEntry> entries;
  for (int i = 0; i < 2000; ++i) entries.push_back(file("f" + std::to_string(i % 37), static_cast<std::uint64_t>(i % 5)));
  const auto once = sorted_names(entries, SortKey::Size, true, FolderPlacement::Mixed);
  EXPECT_EQ(sorted_names(entries, SortKey::Size, true, FolderPlacement::Mixed), once);
}

}  // namespace
}  // namespace quorin::fs
