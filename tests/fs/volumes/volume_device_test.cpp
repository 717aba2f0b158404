/*
 * Checks which mounted volumes count as ejectable, using a made-up sysfs tree and hand-written
 * mountinfo text, so the machine's own disks play no part. The root picks a mount, its device
 * number names a link in dev/block, and the disk folder behind that link holds the removable flag
 * and shows whether the disk hangs on USB.
 */
#include "fs/volumes/volume_device.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

// A device tree with a USB stick that says it is fixed (8:17, partition of
// sdb), a card reader disk flagged removable (8:33, partition of sdc), an
// internal disk (8:1, partition of sda) and a whole-disk stick (8:48).
struct FakeSysfs {
  quorin::testing::TempDir dir;

  // The removable flag belongs to the whole disk. For a partition such as sdb/sdb1 it is written
  // to sdb, and sdb1 only gets its partition file.
  void device(std::string_view number, std::string_view folder, std::string_view removable, bool partition) {
    const std::string disk_folder =
        partition ? std::filesystem::path(folder).parent_path().string() : std::string(folder);
    dir.write(disk_folder + "/removable", std::string(removable) + "\n");
    if (partition) dir.write(std::string(folder) + "/partition", "1\n");
    dir.mkdir("dev/block");
    std::filesystem::create_directory_symlink(dir.path() / folder, dir.path() / "dev/block" / number);
  }

  FakeSysfs() {
    device("8:17", "devices/pci0000:00/0000:00:14.0/usb2/2-1/2-1:1.0/host6/block/sdb/sdb1", "0", true);
    device("8:33", "devices/pci0000:00/0000:00:1f.2/ata3/host2/block/sdc/sdc1", "1", true);
    device("8:1", "devices/pci0000:00/0000:00:1f.2/ata1/host0/block/sda/sda1", "0", true);
    device("8:48", "devices/pci0000:00/0000:00:14.0/usb1/1-3/host7/block/sdd", "0", false);
  }
};

TEST(VolumeDevice, EjectableVolumesAreLocalDisksThatAreRemovableOrOnUsb) {
  FakeSysfs sysfs;
  // Mountinfo writes a space as \040, which parsing turns back; the \xff byte is not valid UTF-8
  // and must come through unchanged.
  const auto mounts = platform::parse_mountinfo(
      "27 1 8:1 / / rw - ext4 /dev/sda1 rw\n"
      "30 27 8:17 / /media/u/My\\040Disk\xff rw - vfat /dev/sdb1 rw\n"
      "31 27 8:33 / /media/u/CARD rw - exfat /dev/sdc1 rw\n"
      "32 27 8:1 / /home rw - ext4 /dev/sda1 rw\n"
      "33 27 8:48 / /media/u/WHOLE rw - vfat /dev/sdd rw\n"
      "34 27 0:42 / /mnt/nas rw - nfs4 nas:/export rw\n"
      "35 27 0:43 / /mnt/other rw - ext4 /dev/sdz rw\n");
  struct Case {
    std::string root;
    bool ejectable;
  };
  // Roots match by exact bytes, so "My Disk" without its last byte finds no mount. The numbers
  // 0:42 and 0:43 have no link in dev/block, so even the ext4 mount is not ejectable.
  for (const Case& c : {Case{"/", false}, Case{"/media/u/My Disk\xff", true}, Case{"/media/u/My Disk", false},
                        Case{"/media/u/CARD", true}, Case{"/home", false}, Case{"/media/u/WHOLE", true},
                        Case{"/mnt/nas", false}, Case{"/mnt/other", false}}) {
    SCOPED_TRACE(c.root);
    EXPECT_EQ(volume_is_ejectable(c.root, mounts, sysfs.dir.path()), c.ejectable);
  }
  EXPECT_EQ(mount_of_root(mounts, "/media/u/My Disk\xff")->source, "/dev/sdb1");
  EXPECT_EQ(whole_disk_node("8:17", sysfs.dir.path()), "/dev/sdb");
  EXPECT_EQ(whole_disk_node("8:48", sysfs.dir.path()), "/dev/sdd");
  EXPECT_EQ(whole_disk_node("../8:17", sysfs.dir.path()), std::nullopt);
}

TEST(VolumeDevice, TheLastMountOnAFolderIsTheOneInView) {
  const auto mounts = platform::parse_mountinfo(
      "30 27 8:17 / /mnt/x rw - vfat /dev/sdb1 rw\n"
      "31 30 8:33 / /mnt/x rw - ext4 /dev/sdc1 rw\n");
  // The second line's parent is mount 30, the first line, so it lies on top and hides it.
  EXPECT_EQ(mount_of_root(mounts, "/mnt/x")->source, "/dev/sdc1");
  EXPECT_EQ(mount_of_root(mounts, "/mnt/y"), std::nullopt);
}

}  // namespace
}  // namespace quorin::fs
