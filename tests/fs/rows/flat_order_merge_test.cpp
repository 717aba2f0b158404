/*
 * Checks that merging newly loaded children into a tab's flat order gives the same result as
 * rebuilding the view from scratch. A tab is built and its view rebuilt, a chunk of children is
 * ingested, and the indices that returns go to merge_into_flat_order. Tabs the merge does not
 * handle must get false and keep their order unchanged.
 */
#include "fs/rows/flat_order_merge.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "fs/listing/child_load_job.h"
#include "fs/rows/view_rows.h"
#include "fs/tabs/file_tab_build.h"

namespace quorin::fs {
namespace {

// Names chosen to interleave, with equal dates and a folder among the new
// ones, so a merge that mishandles ties or placement shows.
DirEntry item(const std::string& folder, const std::string& name, std::int64_t seconds, bool is_folder = false) {
  DirEntry e;
  e.name = name;
  e.path = folder + "/" + name;
  e.is_folder = is_folder;
  e.modified = base::FileTime{.seconds = seconds, .nanoseconds = 0};
  return e;
}

std::vector<std::uint32_t> row_entries(const FileTab& tab) {
  std::vector<std::uint32_t> out;
  for (const ViewRow& r : tab.rows) out.push_back(r.entry);
  return out;
}

TEST(FlatOrderMerge, EqualsAFullSortOfAllEntries) {
  struct Case {
    SortKey key;
    bool ascending;
  };
  for (const Case c : {Case{SortKey::Name, true}, Case{SortKey::Name, false}, Case{SortKey::Modified, true},
                       Case{SortKey::Modified, false}}) {
    SCOPED_TRACE(::testing::Message() << int(c.key) << " " << c.ascending);
    // Five entries across the two lists share date 3, the folders b and e share date 5, and the
    // name "d" occurs in both directories. "f9" against "f10" tells number-aware name order from
    // plain byte order.
    FileTab tab = build_file_tab(TabContext{}, "/top",
                                 {item("/top", "b", 5, true), item("/top", "d", 3), item("/top", "f10", 3),
                                  item("/top", "h", 9)});
    tab.expanded_view = true;
    tab.sort_key = c.key;
    tab.sort_ascending = c.ascending;
    // The merge extends an existing order, so the view has to be built with the final sort
    // settings before the children arrive.
    rebuild_view(tab);
    const std::vector<std::size_t> added = ingest_children_chunk(
        tab, "/top/b",
        {item("/top/b", "a", 3), item("/top/b", "f9", 3), item("/top/b", "e", 5, true), item("/top/b", "d", 3),
         item("/top/b", "z", 1)},
        true);
    ASSERT_TRUE(merge_into_flat_order(tab, added));
    // Copies are taken here because the second rebuild_view replaces the tab's order, rows and
    // folder count with the reference values.
    const std::vector<std::uint32_t> merged = tab.flat_order;
    const std::vector<std::uint32_t> merged_rows = row_entries(tab);
    const std::uint64_t merged_folders = tab.folder_count;
    rebuild_view(tab);
    EXPECT_EQ(merged, tab.flat_order);
    EXPECT_EQ(merged_rows, row_entries(tab));
    EXPECT_EQ(merged_folders, tab.folder_count);
  }
}

TEST(FlatOrderMerge, LeavesOtherTabsToAFullRebuild) {
  // The adjustment runs before rebuild_view, so the order saved later already reflects the changed
  // setting.
  const auto tab_with_child = [](auto adjust) {
    FileTab tab = build_file_tab(TabContext{}, "/top", {item("/top", "b", 5, true)});
    tab.expanded_view = true;
    adjust(tab);
    rebuild_view(tab);
    return tab;
  };
  const std::vector<DirEntry> children{item("/top/b", "x", 1)};
  // Each change breaks one condition on its own: sorting by size, an active filter, or a view that
  // is not expanded.
  const std::vector<std::function<void(FileTab&)>> refusing{
      [](FileTab& t) { t.sort_key = SortKey::Size; },
      [](FileTab& t) { t.filter_text = "x"; },
      [](FileTab& t) { t.expanded_view = false; },
  };
  for (std::size_t i = 0; i < refusing.size(); ++i) {
    SCOPED_TRACE(i);
    FileTab tab = tab_with_child(refusing[i]);
    const std::vector<std::uint32_t> before = tab.flat_order;
    const std::vector<std::size_t> added = ingest_children_chunk(tab, "/top/b", children, true);
    EXPECT_FALSE(merge_into_flat_order(tab, added));
    // The saved order predates the ingest, so this shows that neither loading the children nor the
    // refused merge touched it.
    EXPECT_EQ(tab.flat_order, before);
  }
}

}  // namespace
}  // namespace quorin::fs
