/*
 * Checks which child folders of a tab are loaded and how many at once. Queuing fills
 * child_load_queue, and taking moves requests from its front into child_loads_in_flight up to a
 * limit of 128. All of that state lives in the FileTab, so the tests play the part of a finished
 * load by editing its containers.
 */
#include <gtest/gtest.h>

#include <string>

#include "fs/listing/child_loads.h"

namespace quorin::fs {
namespace {

DirEntry entry(std::string name, bool folder) {
  DirEntry e;
  // The path has to be built before name is moved from on the next line.
  e.path = "/top/" + name;
  e.name = std::move(name);
  e.is_folder = folder;
  return e;
}

FileTab tab_with_folders(std::size_t folders, std::size_t files = 0) {
  FileTab tab;
  tab.location = "/top";
  for (std::size_t i = 0; i < folders; ++i) tab.entries.push_back(entry("d" + std::to_string(i), true));
  for (std::size_t i = 0; i < files; ++i) tab.entries.push_back(entry("f" + std::to_string(i), false));
  return tab;
}

TEST(ChildLoads, AtMost128RunAtATimeAndTheRestWait) {
  FileTab tab = tab_with_folders(300, 5);
  queue_all_children(tab);
  EXPECT_EQ(tab.child_load_queue.size(), 300u);  // files are not queued

  std::vector<ChildLoadRequest> first = take_pending_children(tab);
  EXPECT_EQ(first.size(), 128u);
  EXPECT_EQ(first.front().path, "/top/d0");
  EXPECT_EQ(tab.child_loads_in_flight.size(), 128u);
  EXPECT_EQ(tab.child_load_queue.size(), 172u);
  // The tab keeps the same cancel token as the request, so a cancel through the tab reaches the
  // load.
  EXPECT_TRUE(tab.child_loads_in_flight.at("/top/d0").same_as(first.front().cancel));
  // Nothing more starts while all 128 are running.
  EXPECT_TRUE(take_pending_children(tab).empty());

  // Ten land: ten more start, in queue order.
  for (std::size_t i = 0; i < 10; ++i) {
    // A landed load leaves the running map and enters loaded_folders; with the first step alone
    // the later queue_all_children would take the folder as new.
    tab.child_loads_in_flight.erase(first[i].path);
    tab.loaded_folders.insert(first[i].path);
  }
  const std::vector<ChildLoadRequest> next = take_pending_children(tab);
  ASSERT_EQ(next.size(), 10u);
  EXPECT_EQ(next.front().path, "/top/d128");

  // Queuing again adds nothing already loaded, running or waiting.
  queue_all_children(tab);
  // 172 were waiting and 10 of them have started, which leaves 162.
  EXPECT_EQ(tab.child_load_queue.size(), 162u);
}

TEST(ChildLoads, AFolderOf50000EntriesLoadsNoSubFolders) {
  // 3 folders and 49'997 files make exactly 50000 entries, which already counts as big; the 49'999
  // further down still load.
  FileTab big = tab_with_folders(3, 49'997);
  queue_all_children(big);
  EXPECT_TRUE(take_pending_children(big).empty());
  EXPECT_TRUE(big.big_directory);
  EXPECT_TRUE(big.child_load_queue.empty());
  EXPECT_TRUE(big.child_loads_in_flight.empty());

  FileTab below = tab_with_folders(3, 49'996);
  queue_all_children(below);
  EXPECT_EQ(take_pending_children(below).size(), 3u);
  EXPECT_FALSE(below.big_directory);
}

TEST(ChildLoads, ColumnFoldersAfterTheFirstAreLoadedOnce) {
  FileTab tab = tab_with_folders(0);
  tab.column_paths = {"/top", "/top/a", "/top/a/b"};
  tab.loaded_folders.insert("/top");
  EXPECT_TRUE(needs_child_loads(tab));
  const std::vector<std::string> wanted{"/top/a", "/top/a/b"};
  const std::vector<ChildLoadRequest> started = queue_child_loads(tab, wanted);
  ASSERT_EQ(started.size(), 2u);
  // Neither path is in loaded_folders yet: having been started is enough to stop a second load.
  EXPECT_FALSE(needs_child_loads(tab));
  EXPECT_TRUE(queue_child_loads(tab, wanted).empty());

  // The first column is the tab's own listing and never counts.
  FileTab own = tab_with_folders(0);
  own.column_paths = {"/top"};
  EXPECT_FALSE(needs_child_loads(own));
}

}  // namespace
}  // namespace quorin::fs
