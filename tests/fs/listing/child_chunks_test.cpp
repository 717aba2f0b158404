/*
 * Covers both ends of loading a folder's children: a job lists the folder and sends its result
 * through a channel, and chunks of children are added to a tab. In the tab, entries and sort_names
 * share indexes, and children maps a folder's path to the indexes of what it holds. A load stays
 * in flight until its last chunk, which marks the folder loaded and closes it to later chunks.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "fs/listing/child_load_job.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

DirEntry child(const std::string& folder, const std::string& name) {
  DirEntry e;
  e.path = folder + "/" + name;
  e.name = name;
  return e;
}

std::vector<DirEntry> children_of(const std::string& folder, std::initializer_list<const char*> names) {
  std::vector<DirEntry> out;
  for (const char* name : names) out.push_back(child(folder, name));
  return out;
}

TEST(IngestChildrenChunk, OnlyTheLastChunkMakesTheFolderLoadedAndLateOnesAddNothing) {
  FileTab tab;
  // The folder itself takes index 0, so its children are expected from 1 on.
  tab.entries.push_back(child("/top", "a"));
  tab.sort_names.push_back("a");
  base::CancelToken token;
  tab.child_loads_in_flight.emplace("/top/a", token);
  tab.selection.insert("/top/a");

  EXPECT_EQ(ingest_children_chunk(tab, "/top/a", children_of("/top/a", {"x", "Y"}), false),
            (std::vector<std::size_t>{1, 2}));
  EXPECT_FALSE(tab.loaded_folders.contains("/top/a"));
  EXPECT_TRUE(tab.child_loads_in_flight.contains("/top/a"));

  EXPECT_EQ(ingest_children_chunk(tab, "/top/a", children_of("/top/a", {"z"}), true), (std::vector<std::size_t>{3}));
  EXPECT_TRUE(tab.loaded_folders.contains("/top/a"));
  EXPECT_FALSE(tab.child_loads_in_flight.contains("/top/a"));
  EXPECT_FALSE(token.cancelled());  // a finished load's token is dropped, not set
  EXPECT_EQ(tab.children.at("/top/a"), (std::vector<std::size_t>{1, 2, 3}));
  // Index 2 is "Y": the sort name is lower-cased while the entry keeps its own spelling.
  EXPECT_EQ(tab.sort_names[2], "y");
  EXPECT_EQ(tab.entries.size(), 4u);
  // Children of a selected folder are selected with it.
  EXPECT_TRUE(tab.selection.contains("/top/a/x"));
  EXPECT_TRUE(tab.selection.contains("/top/a/z"));

  // A late or repeated delivery changes nothing.
  EXPECT_TRUE(ingest_children_chunk(tab, "/top/a", children_of("/top/a", {"late"}), true).empty());
  EXPECT_EQ(tab.entries.size(), 4u);

  // An empty folder still gets its (empty) list of children.
  EXPECT_TRUE(ingest_children_chunk(tab, "/top/empty", {}, true).empty());
  // Uses at(), which throws for a missing key, so this also proves that the empty list was stored.
  // The folder had no load in flight, and the chunk is accepted anyway.
  EXPECT_TRUE(tab.children.at("/top/empty").empty());
  EXPECT_TRUE(tab.loaded_folders.contains("/top/empty"));
}

ChildLoadResult run_job(const std::string& path) {
  ChildLoadJob job;
  job.path = path;
  job.generation = 7;
  job.sender = base::make_channel<ChildLoadResult>();
  // Copied before the job is moved away, since the result is read from this channel afterwards.
  // The job runs on the calling thread, so its result is already waiting and try_recv need not
  // block.
  const ChildLoadSender sender = job.sender;
  dir_load_job(std::move(job));
  std::optional<ChildLoadResult> sent = sender->try_recv();
  EXPECT_TRUE(sent);
  return sent ? std::move(*sent) : ChildLoadResult{};
}

TEST(DirLoadJob, AResultCarriesHowItsListingEnded) {
  quorin::testing::TempDir dir;
  dir.write("open/file.txt", "x");
  dir.mkdir("locked/inside");
  const ChildLoadResult listed = run_job((dir.path() / "open").string());
  EXPECT_EQ(listed.status, kListed);
  EXPECT_EQ(listed.entries.size(), 1u);
  EXPECT_EQ(listed.generation, 7u);

  const ChildLoadResult missing = run_job((dir.path() / "gone").string());
  EXPECT_EQ(missing.status, kListingNotFound);
  EXPECT_TRUE(missing.entries.empty());

  // Root passes over permission bits, so the locked folder would list normally and the denial
  // could not be seen.
  if (::geteuid() == 0) GTEST_SKIP() << "root reads any folder";
  std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::none);
  const ChildLoadResult denied = run_job((dir.path() / "locked").string());
  // Restored before the checks, so the temporary folder can be cleared whatever they find.
  std::filesystem::permissions(dir.path() / "locked", std::filesystem::perms::owner_all);
  EXPECT_EQ(denied.status, kListingPermissionDenied);
  EXPECT_TRUE(denied.entries.empty());
}

}  // namespace
}  // namespace quorin::fs
