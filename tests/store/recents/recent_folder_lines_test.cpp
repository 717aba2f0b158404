#include <algorithm>
#include <string>

#include <gtest/gtest.h>

#include "store/recents/recent_folder_lines.h"

namespace quorin::store {
namespace {

TEST(RecentFolderLine, ScoreVisitAndPathAreSplitAtSingleBlanks) {
  struct Case {
    std::string_view value;
    std::optional<RecentFolder> folder;
  };
  for (const Case& c : {
           Case{"3.5000 1700000000 /home/u/My  Docs", RecentFolder{"/home/u/My  Docs", 3.5, 1700000000}},
           Case{"3.5 7 /a", RecentFolder{"/a", 3.5, 7}},  // as earlier builds wrote scores
           Case{"1 7 /a", RecentFolder{"/a", 1.0, 7}},
           Case{"+2 0 /a%0Ab", RecentFolder{"/a\nb", 2.0, 0}},
           Case{"3.5  1700000000 /p", std::nullopt},  // two blanks make an empty piece
           Case{"inf 1 /p", std::nullopt},
           Case{"nan 1 /p", std::nullopt},
           Case{"1 -1 /p", std::nullopt},
           Case{"1 18446744073709551616 /p", std::nullopt},
           Case{"1 5", std::nullopt},
           Case{"x 5 /p", std::nullopt},
       }) {
    EXPECT_EQ(parse_recent_line(c.value), c.folder) << c.value;
  }
}

TEST(RecentFolderLine, LoadingKeepsTheFirstHundredNewPathsInRankOrder) {
  std::vector<RecentFolder> lines = {
      {"/a", 1.0, 1000},
      {"/b", -4.0, 2000},    // a score that is not positive counts as 1
      {"/a/", 9.0, 9000},    // the same folder as /a: skipped
      {"", 5.0, 1000},
      {"/c", 1.0, 2000},     // ties /b: ordered by path
  };
  for (int i = 0; i < 98; ++i) lines.push_back({"/f" + std::to_string(i), 0.5, 1000});
  lines.push_back({"/late", 99.0, 9000});  // the 101st new path
  const std::vector<RecentFolder> folders = recent_folders_from_lines(lines);
  ASSERT_EQ(folders.size(), 100U);
  EXPECT_EQ(folders[0], (RecentFolder{"/b", 1.0, 2000}));
  EXPECT_EQ(folders[1].path, "/c");
  EXPECT_EQ(folders[2].path, "/a");
  EXPECT_EQ(std::ranges::count(folders, std::string("/late"), &RecentFolder::path), 0);

  // A visit 30 days later outweighs twice the score.
  EXPECT_TRUE(recent_folder_ranks_before({"/new", 1.0, 30 * 86400 + 10}, {"/old", 1.9, 10}));
}

}  // namespace
}  // namespace quorin::store
