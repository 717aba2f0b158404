#include "fs/rows/entry_sort.h"

#include <algorithm>
#include <cctype>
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

// The fast sort must give exactly the order of the entry comparison, ties
// kept in their place, for every key, direction and placement.
TEST(EntrySort, MatchesTheEntryComparisonEverywhere) {
  std::vector<DirEntry> entries;
  std::vector<std::string> lower;
  std::uint64_t seed = 88172645463325252ULL;
  const auto next = [&] {
    seed ^= seed << 13;
    seed ^= seed >> 7;
    seed ^= seed << 17;
    return seed;
  };
  const char* stems[] = {"IMG_", "img_", "Report ", "文档", "a", "B"};
  for (int i = 0; i < 600; ++i) {
    const std::uint64_t r = next();
    DirEntry e = r % 5 == 0 ? folder(std::string(stems[r % 6]) + std::to_string(next() % 40), next() % 4)
                            : file(std::string(stems[r % 6]) + std::to_string(next() % 40), next() % 6);
    if (r % 7 != 0) e.modified = FileTime{static_cast<std::int64_t>(next() % 5) - 2, static_cast<std::uint32_t>(next() % 3)};
    if (r % 3 == 0) e.count_state = kCountPending;
    e.files_below = next() % 3;
    const char* kinds[] = {"Folder", "JPG file", "jpg file", "File 10", "File 9", ""};
    e.kind_text = kinds[next() % 6];
    lower.push_back(e.name);
    for (auto& c : lower.back()) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    entries.push_back(std::move(e));
  }
  // One cache across every sort, as a tab keeps it; its first sort sees
  // only the first half of the names, the rest arrive after.
  NameKeyCache kept;
  {
    const std::vector<DirEntry> first(entries.begin(), entries.begin() + 300);
    const std::vector<std::string> first_lower(lower.begin(), lower.begin() + 300);
    std::vector<std::size_t> order(first.size());
    std::iota(order.begin(), order.end(), 0);
    sort_entry_indices(first, first_lower, kept, SortKey::Name, true, FolderPlacement::Mixed, order);
  }
  for (const SortKey key : {SortKey::Name, SortKey::Drive, SortKey::Size, SortKey::Modified, SortKey::Folders,
                            SortKey::Files, SortKey::Type}) {
    for (const bool ascending : {true, false}) {
      for (const FolderPlacement placement :
           {FolderPlacement::FoldersFirst, FolderPlacement::FilesFirst, FolderPlacement::Mixed}) {
        std::vector<std::size_t> expected(entries.size());
        std::iota(expected.begin(), expected.end(), 0);
        std::ranges::stable_sort(expected, [&](std::size_t i, std::size_t j) {
          return compare_dir_entries(entries[i], entries[j], lower[i], lower[j], key, ascending, placement) < 0;
        });
        std::vector<std::size_t> got(entries.size());
        std::iota(got.begin(), got.end(), 0);
        sort_entry_indices(entries, lower, key, ascending, placement, got);
        EXPECT_EQ(got, expected) << static_cast<int>(key) << " " << ascending << " " << static_cast<int>(placement);
        // Sorting the sorted order again keeps it.
        sort_entry_indices(entries, lower, key, ascending, placement, got);
        EXPECT_EQ(got, expected);
        std::vector<std::size_t> with_kept(entries.size());
        std::iota(with_kept.begin(), with_kept.end(), 0);
        sort_entry_indices(entries, lower, kept, key, ascending, placement, with_kept);
        EXPECT_EQ(with_kept, expected);
        // A few of many entries, out of order, sort the same as in the whole.
        const std::vector<std::size_t> picked = {590, 17, 301, 4, 250, 123};
        std::vector<std::size_t> few = picked;
        sort_entry_indices(entries, lower, kept, key, ascending, placement, few);
        std::vector<std::size_t> few_expected;
        for (const std::size_t i : expected) {
          if (std::ranges::find(picked, i) != picked.end()) few_expected.push_back(i);
        }
        EXPECT_EQ(few, few_expected);
      }
    }
  }
}

// A tab sorting by numbers again and again with one cache: the entries
// that tie get their names ordered by places kept from the sorts before,
// by places made afresh, or by their keys, while sizes and dates change
// between sorts, names are added and a name sort comes in between. Every
// step gives exactly the order of the entry comparison.
TEST(EntrySort, TiesKeepTheirNameOrderAcrossSorts) {
  std::vector<DirEntry> entries;
  std::vector<std::string> lower;
  const auto add = [&](DirEntry e) {
    lower.push_back(e.name);
    for (auto& c : lower.back()) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    entries.push_back(std::move(e));
  };
  const char* stems[] = {"IMG_", "img_", "Report ", "文档", "a", "B"};
  for (std::uint64_t i = 0; i < 400; ++i) {
    const std::uint64_t r = i * 2654435761U % 1'000'003;
    const std::string name = std::string(stems[r % 6]) + std::to_string(r % 60);
    add(r % 6 == 0 ? folder(name) : file(name, r % 9 == 0 ? 7 : r, static_cast<std::int64_t>(r % 50)));
  }
  enum class Change { None, FewTie, ManyTie, AddNames, AddFewTied };
  struct Step {
    SortKey key;
    bool ascending;
    FolderPlacement placement;
    Change change;  // made to the entries before the sort
  };
  const Step steps[] = {
      {SortKey::Size, true, FolderPlacement::FoldersFirst, Change::None},       // no places: keys for the ties
      {SortKey::Size, false, FolderPlacement::FoldersFirst, Change::None},      // the places kept
      {SortKey::Modified, true, FolderPlacement::Mixed, Change::None},          // other ties: places made again
      {SortKey::Size, false, FolderPlacement::FilesFirst, Change::FewTie},      // a few new ties: their keys
      {SortKey::Size, true, FolderPlacement::FoldersFirst, Change::ManyTie},    // many new ties: places again
      {SortKey::Modified, false, FolderPlacement::FoldersFirst, Change::AddNames},
      {SortKey::Name, true, FolderPlacement::FoldersFirst, Change::None},       // every name's place
      {SortKey::Size, true, FolderPlacement::FoldersFirst, Change::AddFewTied}, // three new names tie: their keys
      {SortKey::Size, false, FolderPlacement::Mixed, Change::AddNames},         // the new names have none
      {SortKey::Files, true, FolderPlacement::FoldersFirst, Change::None},
  };
  NameKeyCache cache;
  std::uint64_t changed = 1000;
  for (std::size_t s = 0; s < std::size(steps); ++s) {
    const Step& step = steps[s];
    if (step.change == Change::FewTie) {
      for (std::size_t i = 3; i < 12; i += 4) entries[i].size = 123'456;  // three files that tied on nothing
    } else if (step.change == Change::ManyTie) {
      for (std::size_t i = 0; i < entries.size(); i += 3) entries[i].size = i % 2;
    } else if (step.change == Change::AddNames) {
      for (int n = 0; n < 30; ++n) {
        add(file("Img_" + std::to_string(changed++ % 45), static_cast<std::uint64_t>(n % 3), n % 5));
      }
    } else if (step.change == Change::AddFewTied) {
      for (const char* name : {"zeta 2", "Zeta 10", "zeta 2"}) add(file(name, 999'999));
    }
    std::vector<std::size_t> expected(entries.size());
    std::iota(expected.begin(), expected.end(), 0);
    std::ranges::stable_sort(expected, [&](std::size_t i, std::size_t j) {
      return compare_dir_entries(entries[i], entries[j], lower[i], lower[j], step.key, step.ascending,
                                 step.placement) < 0;
    });
    std::vector<std::size_t> got(entries.size());
    std::iota(got.begin(), got.end(), 0);
    sort_entry_indices(entries, lower, cache, step.key, step.ascending, step.placement, got);
    EXPECT_EQ(got, expected) << "step " << s;
    // The entries in another order first, as a folder of a tree lists them.
    std::vector<std::size_t> reversed(expected.rbegin(), expected.rend());
    sort_entry_indices(entries, lower, cache, step.key, step.ascending, step.placement, reversed);
    EXPECT_EQ(reversed, expected) << "step " << s << " from another order";
  }
}

// A folder large enough that making every name's key and place is shared
// out over threads sorts as the entry comparison does, whether it starts
// from nothing or from keys kept for part of its names; so does one sorted
// by numbers whose ties alone get keys, many on threads.
TEST(EntrySort, ManyNamesRankedOnSeveralThreadsKeepTheOrder) {
  std::vector<DirEntry> entries;
  std::vector<std::string> lower;
  const char* stems[] = {"IMG_", "img_", "Report ", "文档", "a", "B", "Ärger ", "x1y"};
  for (std::uint64_t i = 0; i < 20'000; ++i) {
    const std::uint64_t r = i * 2654435761U % 1'000'003;
    std::string name = std::string(stems[r % 8]) + std::to_string(r % 5000);
    entries.push_back(r % 9 == 0 ? folder(name) : file(name, r % 7));
    lower.push_back(name);
    for (auto& c : lower.back()) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  }
  NameKeyCache part;
  {
    const std::vector<DirEntry> first(entries.begin(), entries.begin() + 500);
    const std::vector<std::string> first_lower(lower.begin(), lower.begin() + 500);
    std::vector<std::size_t> order(first.size());
    std::iota(order.begin(), order.end(), 0);
    sort_entry_indices(first, first_lower, part, SortKey::Name, true, FolderPlacement::Mixed, order);
  }
  // One more cache goes through the keys in turn, as a tab's header
  // clicks do: the number sorts give keys to the names that tie (all of
  // them by date, which none has), the name sort then makes the rest.
  NameKeyCache clicked;
  for (const SortKey key : {SortKey::Size, SortKey::Modified, SortKey::Name}) {
    for (const bool ascending : {true, false}) {
      std::vector<std::size_t> expected(entries.size());
      std::iota(expected.begin(), expected.end(), 0);
      std::ranges::stable_sort(expected, [&](std::size_t i, std::size_t j) {
        return compare_dir_entries(entries[i], entries[j], lower[i], lower[j], key, ascending,
                                   FolderPlacement::FoldersFirst) < 0;
      });
      for (NameKeyCache* cache : {static_cast<NameKeyCache*>(nullptr), &part, &clicked}) {
        NameKeyCache fresh;
        std::vector<std::size_t> got(entries.size());
        std::iota(got.begin(), got.end(), 0);
        sort_entry_indices(entries, lower, cache ? *cache : fresh, key, ascending, FolderPlacement::FoldersFirst, got);
        EXPECT_EQ(got, expected) << static_cast<int>(key) << " " << ascending << " cache " << (cache == &part)
                                 << (cache == &clicked);
      }
    }
  }
}

}  // namespace
}  // namespace quorin::fs
