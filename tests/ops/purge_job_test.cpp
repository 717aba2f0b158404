/*
 * Runs the permanent-delete job for Trash items against a throwaway tree and checks what
 * disappears, what survives and what gets logged. Each test builds files, info records and links
 * under its tree, turns item paths into Trash-item locations and hands them to the purge with a
 * single known Trash. The outcome counts are then compared with the disk and with the activity
 * log. A file kept outside the Trash serves as the witness that neither links nor record texts
 * lead the purge astray.
 */
#include "ops/trash/purge_job.h"

#include <string>

#include <gtest/gtest.h>

#include "fs/locations/location.h"
#include "ops/jobs/file_job_list.h"
#include "ops/ops_fixture.h"
#include "store/activity/activity_log.h"

namespace quorin::ops {
namespace {

// One home Trash inside the test's tree, and things outside it that a purge
// must never reach.
class TrashPurge : public OpsTest {
 protected:
  sfs::path trash() const { return at("Trash"); }
  // With relative_to unset there is no base folder for the Path lines, which fits the absolute
  // paths written into the records.
  std::vector<platform::TrashFolder> trashes() const {
    return {platform::TrashFolder{.root = trash(), .relative_to = std::nullopt}};
  }
  // Gives an empty string when no location can be made, so such an item still reaches the purge
  // and has to be counted there.
  static std::string location(const std::string& origin, const sfs::path& item) {
    const std::optional<fs::Location> made = fs::trash_item_location(origin, item.string());
    return made ? *made : std::string();
  }
  PurgeOutcome purge(const std::vector<std::string>& items) {
    return run_trash_purge(*job(FileJobKind::DeletePermanently), items, trashes());
  }
};

// A vanished item can no longer be examined: it counts as failed.
TEST_F(TrashPurge, AnItemAndItsRecordGoAndAVanishedItemFails) {
  write("Trash/files/doc.txt", "d");
  write("Trash/files/dir/in.txt", "i");
  write("Trash/info/doc.txt.trashinfo", "[Trash Info]\nPath=/home/u/doc.txt\n");
  write("Trash/info/dir.trashinfo", "[Trash Info]\nPath=/home/u/dir\n");
  // Taken after the writes and before the purge, so the difference below comes from the purge
  // alone.
  const std::uint64_t generation = trash_generation();
  const PurgeOutcome out = purge({location("/home/u/doc.txt", trash() / "files/doc.txt"),
                                  location("/home/u/dir", trash() / "files/dir"),
                                  location("/home/u/gone.txt", trash() / "files/gone.txt")});
  EXPECT_EQ(out.purged, 2u);
  EXPECT_EQ(out.failed, 1u);
  // Three items were asked for and two went, and the generation moves by two: it follows the items
  // purged, not the items requested.
  EXPECT_EQ(trash_generation(), generation + 2);
  EXPECT_TRUE(sfs::is_empty(trash() / "files"));
  EXPECT_TRUE(sfs::is_empty(trash() / "info"));
  const auto entries = store::activity_entries();
  // The whole batch makes a single log entry with a count of 2, not one entry per item.
  ASSERT_EQ(entries.size(), 1u);
  EXPECT_EQ(entries[0].kind, store::ActivityKind::del_perm);
  EXPECT_EQ(entries[0].succeeded, 2u);
}

TEST_F(TrashPurge, HostileItemsDeleteNothingOutsideTheTrash) {
  write("outside/victim.txt", "keep");
  write("outside/dir/inner.txt", "keep");
  write("Trash/files/plain.txt", "p");
  // A record whose text names a file outside: only the Trash folder and the
  // item's name ever decide what goes.
  write("Trash/info/plain.txt.trashinfo", "[Trash Info]\nPath=" + at("outside/victim.txt").string() + "\n");
  write("outside/victim.txt.trashinfo", "keep");
  sfs::create_symlink(at("outside/dir"), trash() / "files" / "link-to-dir");
  write("Trash/files/sub/deeper.txt", "d");

  struct Case {
    const char* name;
    std::string item;
    bool purged;
  };
  // The cases share one tree and run in this order. The path with dots names plain.txt, so it has
  // to come before the last case, which purges that file; afterwards it would fail merely because
  // the file is gone.
  const Case cases[] = {
      {"an item outside every Trash", location("", at("outside/victim.txt")), false},
      {"the info folder", location("", trash() / "info" / "plain.txt.trashinfo"), false},
      {"below an item in files", location("", trash() / "files/sub/deeper.txt"), false},
      {"the Trash itself", location("", trash()), false},
      {"a path with dots", location("", trash() / "files/./plain.txt"), false},
      {"no Trash-item location", at("outside/victim.txt").string(), false},
      {"a link in files to a folder outside", location("", trash() / "files/link-to-dir"), true},
      {"a record naming a file outside", location(at("outside/victim.txt").string(), trash() / "files/plain.txt"),
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reset();
    const PurgeOutcome out = purge({c.item});
    EXPECT_EQ(out.purged, c.purged ? 1u : 0u);
    EXPECT_EQ(out.failed, c.purged ? 0u : 1u);
    // Checked after every case, including the refused ones, so a failure is traced to the item
    // that caused it.
    EXPECT_EQ(read_file(at("outside/victim.txt")), "keep");
    EXPECT_EQ(read_file(at("outside/dir/inner.txt")), "keep");
    EXPECT_EQ(read_file(at("outside/victim.txt.trashinfo")), "keep");
  }
  // symlink_status looks at the link itself. A plain exists would follow it and report on the
  // folder outside instead.
  EXPECT_FALSE(sfs::exists(sfs::symlink_status(trash() / "files/link-to-dir")));
  EXPECT_FALSE(sfs::exists(trash() / "files/plain.txt"));
  EXPECT_FALSE(sfs::exists(trash() / "info/plain.txt.trashinfo"));
  EXPECT_TRUE(sfs::exists(trash() / "files/sub/deeper.txt"));
}

TEST_F(TrashPurge, ALinkInPlaceOfTheFilesFolderIsNeverEntered) {
  write("outside/victim.txt", "keep");
  mkdir("Trash");
  // Here files itself is the link, so Trash/files/victim.txt is spelled like a proper item but
  // resolves to the file outside.
  sfs::create_symlink(at("outside"), trash() / "files");
  const PurgeOutcome out = purge({location("", trash() / "files/victim.txt")});
  EXPECT_EQ(out.purged, 0u);
  EXPECT_EQ(out.failed, 1u);
  EXPECT_EQ(read_file(at("outside/victim.txt")), "keep");
}

TEST_F(TrashPurge, ACancelledPurgeStopsAndRecordsNothing) {
  write("Trash/files/a", "a");
  const FileJobRef j = job(FileJobKind::DeletePermanently);
  // Cancelled before the run starts, so the job must look at the flag before it touches its first
  // item.
  j->cancel();
  const PurgeOutcome out = run_trash_purge(*j, {location("", trash() / "files/a")}, trashes());
  EXPECT_EQ(out.purged, 0u);
  EXPECT_TRUE(sfs::exists(trash() / "files/a"));
  EXPECT_TRUE(store::activity_entries().empty());
}

}  // namespace
}  // namespace quorin::ops
