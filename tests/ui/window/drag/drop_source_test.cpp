/*
 * Checks that a drop source keeps its items as given and collects their distinct parent folders,
 * where "/b//w" counts under "/b" and "name" adds none.
 */
#include "ui/window/drag/drop_source.h"

#include <gtest/gtest.h>

namespace quorin::ui {
namespace {

TEST(DropSourceTest, DistinctParentFoldersInFirstSeenOrderComparedByComponent) {
  const DropSource s = make_drop_source({"/b/x", "/a/y", "/b/z", "/b//w", "/a/sub/", "/", "name"}, 3, 4, 9, 1);
  EXPECT_EQ(s.folders, (std::vector<std::string>{"/b", "/a"}));
  EXPECT_EQ(s.items.size(), 7U) << "the items themselves are kept as given";
  EXPECT_EQ(s.x, 3);
  EXPECT_EQ(s.target, 9U);
  EXPECT_EQ(s.flag, 1);
  EXPECT_EQ(s.resolved, 0);
}

}  // namespace
}  // namespace quorin::ui
