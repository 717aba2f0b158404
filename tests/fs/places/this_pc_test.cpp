/*
 * Checks the overview of volumes and portable devices. The fixture supplies fixed roots, mount
 * rows and a removable test, so a listing depends on the machine only through the shared stores
 * for hidden storage, visibility and space figures. Volumes are matched to their mount row for
 * label and kind, sorted by name and followed by the devices. Hidden entries are left out but
 * reported through ListingExtra.
 */
#include "fs/places/this_pc.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "fs/english_texts.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_usage.h"
#include "fs/places/places_services.h"
#include "store/config/path_lists.h"
#include "store/settings/settings_table.h"

namespace quorin::fs {
namespace {

// The STICK row has an extra field, shared:5, before the dash, so the type cannot be found by
// counting fields. /mnt/data is there twice to test mounts stacked on one point.
constexpr std::string_view kMountinfo =
    "22 1 254:1 / / rw,relatime - ext4 /dev/vda1 rw\n"
    "30 22 8:17 / /media/u/STICK rw,nosuid shared:5 - vfat /dev/sdb1 rw\n"
    "31 22 8:33 / /media/u/CARD rw - exfat /dev/sdc1 rw\n"
    "32 22 0:60 / /mnt/nas rw - nfs4 nas:/export rw\n"
    "33 22 0:61 / /mnt/box rw - fuse.sshfs u@box: rw\n"
    "34 22 8:49 / /mnt/data rw - xfs /dev/sdd1 rw\n"
    "35 22 8:50 / /mnt/data rw - btrfs /dev/sdd2 rw\n";

class ThisPcTest : public ::testing::Test {
 protected:
  // Both settings are shared by the process. Restoring them here also works when an ASSERT ends a
  // test early.
  ~ThisPcTest() override {
    store::set_hidden_storage({});
    store::visibility_mode.set(saved_mode_);
  }

  std::vector<DirEntry> list(ListingExtra* extra = nullptr, std::vector<PortableDevice> devices = {}) const {
    const ThisPcSources sources{
        .roots = {"/", "/media/u/STICK", "/media/u/CARD", "/mnt/nas", "/mnt/box", "/mnt/data", "/mnt/gone"},
        .mounts = platform::parse_mountinfo(kMountinfo),
        .removable = [](std::string_view device) { return device == "8:17"; },
        .devices = std::move(devices),
    };
    return list_this_pc(sources, extra, places_test_services());
  }

  // Points into entries, or is null when the path is not listed.
  static const DirEntry* find(const std::vector<DirEntry>& entries, std::string_view path) {
    const auto it = std::find_if(entries.begin(), entries.end(), [&](const DirEntry& e) { return e.path == path; });
    return it == entries.end() ? nullptr : &*it;
  }

  quorin::testing::EnglishTexts english_;
  std::uint8_t saved_mode_ = store::visibility_mode();
};

TEST_F(ThisPcTest, VolumesShowTheirLabelAndDriveKind) {
  const auto entries = list();
  struct Want {
    std::string_view path;
    std::string_view name;
    std::string_view label;
    std::string_view kind;
  };
  // vfat and exfat have labels of their own; the other types are just put in upper case. A network
  // type gives Network Drive, then the removable test is asked, and the rest are Local Disk. A
  // root without a mount row keeps its place with an empty label.
  const Want wants[] = {
      {"/", "File System", "EXT4", "Local Disk"},
      {"/media/u/STICK", "STICK", "FAT", "Removable Disk"},
      {"/media/u/CARD", "CARD", "exFAT", "Local Disk"},
      {"/mnt/nas", "nas", "NFS4", "Network Drive"},
      {"/mnt/box", "box", "FUSE.SSHFS", "Network Drive"},
      {"/mnt/data", "data", "BTRFS", "Local Disk"},  // the later mount over a point is the one seen
      {"/mnt/gone", "gone", "", "Local Disk"},       // not in the mount table
  };
  ASSERT_EQ(entries.size(), std::size(wants));
  for (const Want& want : wants) {
    const DirEntry* entry = find(entries, want.path);
    ASSERT_NE(entry, nullptr) << want.path;
    EXPECT_EQ(entry->name, want.name);
    ASSERT_TRUE(entry->volume.has_value());
    EXPECT_EQ(entry->volume->fs_label, want.label) << want.path;
    EXPECT_EQ(entry->kind_text, want.kind) << want.path;
    EXPECT_TRUE(entry->is_folder);
    EXPECT_EQ(entry->count_state, kNothingToCount);
  }
  // Plain byte order puts upper case first, so "STICK" comes before "box".
  EXPECT_TRUE(std::is_sorted(entries.begin(), entries.end(),
                             [](const DirEntry& a, const DirEntry& b) { return a.name < b.name; }));
}

TEST_F(ThisPcTest, SpaceFiguresComeFromTheUsageCacheOnceMeasured) {
  // The usage cache is shared, so this holds only while nothing earlier in the process has
  // recorded /mnt/gone.
  EXPECT_EQ(find(list(), "/mnt/gone")->volume->total_bytes, 0u);
  record_volume_usages({{"/mnt/gone", VolumeUsage{.free_bytes = 10, .total_bytes = 100, .available_bytes = 10}}});
  // This must be a copy: the list it is taken from is gone at the end of the statement.
  const VolumeInfo info = *find(list(), "/mnt/gone")->volume;
  EXPECT_EQ(info.free_bytes, 10u);
  EXPECT_EQ(info.total_bytes, 100u);
}

TEST_F(ThisPcTest, HiddenVolumesAreCountedUnlessEverythingIsShown) {
  store::visibility_mode.set(0);
  store::set_hidden_storage({"/mnt/nas", "/media/u/CARD"});
  ListingExtra extra;
  auto entries = list(&extra);
  EXPECT_EQ(find(entries, "/mnt/nas"), nullptr);
  // Seven roots less the two hidden ones. Their names are reported in name order, not in the order
  // they were hidden.
  EXPECT_EQ(entries.size(), 5u);
  EXPECT_EQ(extra.hidden_count, 2u);
  EXPECT_EQ(extra.hidden_names, (std::vector<std::string>{"CARD", "nas"}));

  // In this mode the hidden list is still set but has no effect, and nothing is counted as hidden.
  store::visibility_mode.set(2);
  ListingExtra shown;
  entries = list(&shown);
  EXPECT_NE(find(entries, "/mnt/nas"), nullptr);
  EXPECT_EQ(shown.hidden_count, 0u);
}

// Phones and cameras come after every volume, sorted by name among
// themselves; one the user hid is counted under the name it shows.
TEST_F(ThisPcTest, DevicesFollowTheVolumesUnlessHidden) {
  store::visibility_mode.set(0);
  // A device is hidden by its location with an empty inner path, the same text its row has as
  // path.
  store::set_hidden_storage({device_location("mtp://Player/", "")});
  ListingExtra extra;
  const auto entries = list(&extra, {{"mtp://Phone/", "Zeta phone"}, {"gphoto2://Camera/", "Alpha camera"},
                                     {"mtp://Player/", "Walkman"}});
  // Seven volumes and three devices less the hidden one. Rows 0 to 6 are volumes, so row 6 is the
  // last of them and row 7 the first device.
  ASSERT_EQ(entries.size(), 9u);
  EXPECT_TRUE(entries[6].volume.has_value());
  const DirEntry& camera = entries[7];
  EXPECT_EQ(camera.name, "Alpha camera");
  EXPECT_EQ(camera.path, device_location("gphoto2://Camera/", ""));
  EXPECT_EQ(camera.kind_text, "Portable Device");
  EXPECT_FALSE(camera.volume.has_value());
  EXPECT_TRUE(camera.is_folder);
  EXPECT_EQ(camera.count_state, kNothingToCount);
  EXPECT_EQ(entries[8].name, "Zeta phone");
  EXPECT_EQ(extra.hidden_count, 1u);
  EXPECT_EQ(extra.hidden_names, (std::vector<std::string>{"Walkman"}));
}

}  // namespace
}  // namespace quorin::fs
