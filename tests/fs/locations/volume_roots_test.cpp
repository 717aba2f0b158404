/*
 * Checks which mounts are offered as volumes and how a path is recognized as one of them. The
 * first two tests use fixed mounts or roots, and only the last one asks the machine. Comparison
 * with the roots is exact for one function and normalized for the other.
 */
#include "fs/locations/volume_roots.h"

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

TEST(VolumeRoots, RootFirstThenStorageMountsOnceInTableOrder) {
  const auto mounts = platform::parse_mountinfo(
      "21 27 0:20 / /proc rw - proc proc rw\n"
      "23 27 0:6 / /dev rw - devtmpfs devtmpfs rw\n"
      "27 1 254:0 / / rw - ext4 /dev/vda rw\n"
      "28 27 0:25 / /mnt/scratch rw - tmpfs tmpfs rw\n"
      "29 27 8:2 / /home rw - ext4 /dev/sda2 rw\n"
      "30 27 8:17 / /media/u/USB\\040Stick rw - vfat /dev/sdb1 rw\n"
      "31 27 254:0 /var/lib/c/hosts /etc/hosts rw - ext4 /dev/vda rw\n"
      "32 27 0:40 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
      "33 27 8:33 / /run/media/u/CAM rw - exfat /dev/sdc1 rw\n"
      "34 27 0:41 / /run/lock rw - ext4 /dev/sdz rw\n"
      "35 27 0:42 / /mnt/nas rw - nfs4 nas:/export rw\n"
      "36 27 0:43 / /snap/core/1 ro - squashfs /dev/loop0 ro\n"
      "37 30 8:17 / /media/u/USB\\040Stick rw - vfat /dev/sdb1 rw\n"
      "38 22 0:28 / /sys/fs/cgroup rw - cgroup2 cgroup2 rw\n");
  // Of the two /run/media and /run/lock rows only the first survives, although both have disk file
  // systems. The bind mount on /etc/hosts is dropped too, as it shows a subfolder of its device.
  // The stick has two rows but appears once, with \040 decoded to a space.
  const std::vector<std::string> expected = {"/", "/home", "/media/u/USB Stick", "/run/media/u/CAM", "/mnt/nas"};
  EXPECT_EQ(volume_roots_from(mounts), expected);

  EXPECT_TRUE(is_volume_root("/media/u/USB Stick", expected));
  EXPECT_FALSE(is_volume_root("/media/u/USB Stick/sub", expected));
  EXPECT_FALSE(is_volume_root("/media/u", expected));
}

TEST(VolumeRoots, EjectableRootsCompareNormalized) {
  const std::vector<std::string> roots = {"/", "/media/u/USB"};
  EXPECT_TRUE(is_volume_or_device_root("/media/u/USB/", roots));
  EXPECT_TRUE(is_volume_or_device_root("/media//u/./USB", roots));
  EXPECT_FALSE(is_volume_or_device_root("/media/u/usb", roots));
  EXPECT_FALSE(is_volume_or_device_root("/media/u", roots));
  EXPECT_FALSE(is_volume_or_device_root("", roots));
  // The literals are split because a hex escape would swallow the following "de" or "DC" as more
  // digits. Text after \x02 is a path inside the device, so only an empty one is its root.
  EXPECT_TRUE(is_volume_or_device_root("\x01" "dev:phone\x02", roots));
  EXPECT_FALSE(is_volume_or_device_root("\x01" "dev:phone\x02" "DCIM", roots));
}

TEST(VolumeRoots, ThisMachineListsSlashFirst) {
  const auto roots = list_volume_roots();
  ASSERT_FALSE(roots.empty());
  EXPECT_EQ(roots.front(), "/");
  EXPECT_TRUE(is_volume_root("/"));
}

}  // namespace
}  // namespace quorin::fs
