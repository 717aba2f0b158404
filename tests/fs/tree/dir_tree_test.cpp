/*
 * Drives the folder tree's reading by hand and checks what it then knows of a folder: its child
 * list, how many children were left out and whether it has subfolders. A request only queues work;
 * work_once does it and tells whether there was any, and after that the answers can be read and
 * the counter has moved. The fixture runs without the reader thread, while the last test lets that
 * thread do the work and waits for its wake-up.
 */
#include <gtest/gtest.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "fs/rows/natural_compare.h"
#include "fs/tree/dir_tree.h"
#include "fs/tree/tree_subfolders.h"
#include "support/env_guard.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

// A tree whose reading the test drives step by step, probes run in turn.
struct TreeFixture {
  bool include_hidden = false;
  int wakes = 0;
  // The hooks capture this, so a fixture must stay where it was made. The fields they use are
  // declared before tree and so outlive it. The closing false leaves out the reader thread, so
  // nothing is read until a test calls work_once.
  DirTree tree{DirTreeHooks{.include_hidden = [this] { return include_hidden; },
                            .wake = [this] { ++wakes; },
                            .run_parallel =
                                [](std::vector<std::function<void()>>& jobs) {
                                  for (auto& job : jobs) job();
                                }},
               false};
};

// The numbers have no leading zeros, so the two orders differ: d10 comes before d2 by bytes but
// after d9 in natural order.
void make_folders(const quorin::testing::TempDir& dir, std::string_view parent, std::size_t count) {
  for (std::size_t i = 0; i < count; ++i) dir.mkdir(std::string(parent) + "/d" + std::to_string(i));
}

TEST(DirTree, KeepsTheFirstHundredByNaturalOrderAndCountsTheRest) {
  struct Case {
    std::size_t folders;
    std::uint64_t left_out;
  };
  // 100 children are kept, which leaves out 50 of 150 and 4900 of 5000.
  for (const Case c : {Case{150, 50}, Case{5000, 4900}}) {
    SCOPED_TRACE(c.folders);
    // Thousands of folders are made and removed far faster in memory.
    quorin::testing::EnvGuard env;
    // Set before dir is constructed. Locals are destroyed in reverse order, so dir is gone before
    // env is.
    if (std::filesystem::is_directory("/dev/shm")) env.set("TMPDIR", "/dev/shm");
    quorin::testing::TempDir dir;
    make_folders(dir, "top", c.folders);
    // A plain file must not count as a child; if it did, left_out would be 51 in the smaller case.
    dir.write("top/file.txt", "x");
    dir.mkdir("top/d7/inner");
    TreeFixture f;
    const TreeNodeId id = *f.tree.node_id((dir.path() / "top").string());
    f.tree.request_children(id);
    ASSERT_TRUE(f.tree.work_once());
    const std::optional<TreeChildren> children = f.tree.children(id);
    ASSERT_TRUE(children);
    ASSERT_EQ(children->list->size(), 100u);
    EXPECT_EQ(children->left_out, c.left_out);
    for (std::size_t i = 1; i < children->list->size(); ++i) {
      EXPECT_TRUE(natural_compare((*children->list)[i - 1].name, (*children->list)[i].name) < 0);
    }
    EXPECT_EQ(f.tree.has_subfolders(id), true);
    // For 5000 folders only the size, the order and the count are checked, not which names were
    // kept.
    if (c.folders == 150) {
      // All were collected, so the first hundred by natural order stay:
      // d0, d1, ... d9, d10, not d0, d1, d10.
      EXPECT_EQ((*children->list)[10].name, "d10");
      EXPECT_EQ((*children->list)[7].path, (dir.path() / "top" / "d7").string());
      // The kept children were probed along the way.
      EXPECT_EQ(f.tree.has_subfolders(*f.tree.node_id((dir.path() / "top" / "d7").string())), true);
      EXPECT_EQ(f.tree.has_subfolders(*f.tree.node_id((dir.path() / "top" / "d8").string())), false);
    }
    // The listing and the probes of the kept children are one step of work, with one move of the
    // counter and one wake-up.
    EXPECT_EQ(f.tree.counter(), 1u);
    EXPECT_EQ(f.wakes, 1);
  }
}

TEST(DirTree, HiddenFoldersCountOnlyWhenHiddenItemsShow) {
  quorin::testing::TempDir dir;
  // The only folder in repo has a dot name, so the setting alone decides both answers.
  dir.mkdir("repo/.git");
  dir.write("repo/readme", "x");
  const std::string repo = (dir.path() / "repo").string();
  for (const bool include_hidden : {false, true}) {
    SCOPED_TRACE(include_hidden);
    TreeFixture f;
    f.include_hidden = include_hidden;
    const TreeNodeId id = *f.tree.node_id(repo);
    f.tree.request_children(id);
    ASSERT_TRUE(f.tree.work_once());
    EXPECT_EQ(f.tree.children(id)->list->size(), include_hidden ? 1u : 0u);
    // has_subfolders gives an optional: false means known to have none, while a folder not yet
    // probed gives nullopt and would fail here.
    EXPECT_EQ(f.tree.has_subfolders(id), include_hidden);
    EXPECT_EQ(folder_has_subfolders(repo, include_hidden), include_hidden);
  }
}

TEST(DirTree, AskingTwiceListsOnce) {
  quorin::testing::TempDir dir;
  make_folders(dir, "top", 2);
  TreeFixture f;
  const TreeNodeId id = *f.tree.node_id((dir.path() / "top").string());
  f.tree.request_children(id);
  f.tree.request_children(id);
  EXPECT_TRUE(f.tree.work_once());
  // The second request joined the first, so the queue is empty after one step.
  EXPECT_FALSE(f.tree.work_once());
  // Known children are not listed again.
  f.tree.request_children(id);
  EXPECT_FALSE(f.tree.work_once());
  EXPECT_EQ(f.tree.counter(), 1u);
}

TEST(DirTree, ProbesAnswerInOneBatchAndInvalidationForgets) {
  quorin::testing::TempDir dir;
  dir.mkdir("a/sub");
  dir.mkdir("b");
  dir.mkdir("locked/sub");
  TreeFixture f;
  const TreeNodeId a = *f.tree.node_id((dir.path() / "a").string());
  const TreeNodeId b = *f.tree.node_id((dir.path() / "b").string());
  const TreeNodeId gone = *f.tree.node_id((dir.path() / "gone").string());
  // Ids count up from 0 in the order paths are first asked for, and a path needs no folder on disk
  // to get one.
  EXPECT_EQ(a, 0u);
  EXPECT_EQ(b, 1u);
  EXPECT_EQ(*f.tree.node_id((dir.path() / "a").string()), a);  // ids are stable
  for (const TreeNodeId id : {a, b, gone, a}) f.tree.request_probe(id);
  ASSERT_TRUE(f.tree.work_once());
  EXPECT_FALSE(f.tree.work_once());
  EXPECT_EQ(f.tree.has_subfolders(a), true);
  EXPECT_EQ(f.tree.has_subfolders(b), false);
  EXPECT_EQ(f.tree.has_subfolders(gone), false);  // an unreadable folder has none
  EXPECT_EQ(f.tree.counter(), 1u);
  // A known answer is not probed again.
  f.tree.request_probe(a);
  EXPECT_FALSE(f.tree.work_once());

  // The id stays valid, but its answer goes back to unknown, and forgetting something moves the
  // counter just as learning it does.
  f.tree.invalidate((dir.path() / "a").string());
  EXPECT_EQ(f.tree.has_subfolders(a), std::nullopt);
  EXPECT_EQ(f.tree.counter(), 2u);
  f.tree.invalidate((dir.path() / "a").string());  // nothing left to forget
  f.tree.invalidate("/never/seen");
  EXPECT_EQ(f.tree.counter(), 2u);
}

TEST(DirTree, StoringPastTheNodeLimitForgetsEarlierChildren) {
  quorin::testing::TempDir dir;
  TreeFixture f;
  std::vector<TreeNodeId> ids;
  // The <= makes one node more than the limit. None of these paths exists on disk, yet each
  // listing is stored, so the limit is reached without making folders.
  for (std::size_t i = 0; i <= kTreeNodesWithChildren; ++i) {
    const TreeNodeId id = *f.tree.node_id((dir.path() / ("n" + std::to_string(i))).string());
    f.tree.request_children(id);
    ASSERT_TRUE(f.tree.work_once());
    ids.push_back(id);
  }
  EXPECT_FALSE(f.tree.has(ids.front()));
  EXPECT_TRUE(f.tree.has(ids.back()));
}

TEST(DirTree, TheReaderThreadAnswersAndWakes) {
  quorin::testing::TempDir dir;
  make_folders(dir, "top", 3);
  std::mutex m;
  std::condition_variable cv;
  int wakes = 0;
  // Declared after m, cv and wakes, which the hook uses on the reader thread, so tree is destroyed
  // before them. The lock below is declared later still and is released before tree's destructor
  // runs.
  DirTree tree(DirTreeHooks{.include_hidden = {},
                            .wake =
                                [&] {
                                  std::lock_guard lock(m);
                                  ++wakes;
                                  cv.notify_all();
                                },
                            .run_parallel = {}});
  const TreeNodeId id = *tree.node_id((dir.path() / "top").string());
  tree.request_children(id);
  std::unique_lock lock(m);
  // The wake-up may come before this wait starts; checking the count under m keeps it from being
  // missed.
  cv.wait(lock, [&] { return wakes > 0; });
  EXPECT_EQ(tree.children(id)->list->size(), 3u);
}

}  // namespace
}  // namespace quorin::fs
