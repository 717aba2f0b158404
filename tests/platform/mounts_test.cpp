/*
 * Checks the reading of Linux mount information in three stages: parsing given text, reading the
 * system's real table, and sharing a parsed table between callers. The parser test needs no system
 * state, while the other two depend on the mounts of the machine they run on.
 */
#include "platform/files/mounts.h"

#include <gtest/gtest.h>

namespace quorin::platform {
namespace {

TEST(Mounts, ParsesFieldsAndDecodesEscapedPaths) {
  const std::string_view text =
      "27 1 254:0 / / rw,relatime - ext4 /dev/vda rw\n"
      "90 27 8:17 / /media/u/My\\040Disk\\134x rw,nosuid shared:45 master:1 - vfat /dev/sdb1 rw,uid=1000\n"
      "91 27 0:50 /sub/dir /srv/bind rw - ext4 /dev/vda rw\n"
      "garbage line\n"
      "92 27 0:51 / /no/separator rw ext4 /dev/x rw\n"
      "\n"
      "93 27 0:52 / /mnt/nas rw - nfs4 nas:/export\\040share rw";
  const auto mounts = parse_mountinfo(text);
  // Of the seven lines, the garbage line, the one without a "-" field and the blank one are
  // skipped without failing the rest. The last entry counts although no newline ends it.
  ASSERT_EQ(mounts.size(), 4u);
  EXPECT_EQ(mounts[0], (MountEntry{.root = "/", .mount_point = "/", .fs_type = "ext4", .source = "/dev/vda", .device = "254:0"}));
  // Optional fields before the "-" are skipped; octal escapes are decoded.
  EXPECT_EQ(mounts[1],
            (MountEntry{.root = "/", .mount_point = "/media/u/My Disk\\x", .fs_type = "vfat", .source = "/dev/sdb1",
                        .device = "8:17"}));
  EXPECT_EQ(mounts[2].root, "/sub/dir");
  // The source is decoded like the mount point: \040 is octal for 32, a space, and \134 above is
  // 92, a backslash.
  EXPECT_EQ(mounts[3], (MountEntry{.root = "/", .mount_point = "/mnt/nas", .fs_type = "nfs4", .source = "nas:/export share",
                                    .device = "0:52"}));
}

TEST(Mounts, TheRealTableHoldsTheRootFileSystem) {
  const auto mounts = read_mount_table();
  ASSERT_TRUE(mounts.has_value()) << mounts.error().message();
  bool has_root = false;
  for (const auto& m : *mounts) has_root = has_root || m.mount_point == "/";
  EXPECT_TRUE(has_root);
}

}  // namespace
}  // namespace quorin::platform

namespace quorin::platform {
namespace {

TEST(MountTable, RepeatedAsksShareOneParsedTableWhileNothingIsMounted) {
  const auto first = current_mount_table();
  ASSERT_TRUE(first);
  EXPECT_FALSE(first->empty());
  EXPECT_EQ(current_mount_table(), first);  // not read again
  // A fresh read must give equal entries, which holds as long as nothing is mounted or unmounted
  // between the two reads.
  auto read = read_mount_table();
  ASSERT_TRUE(read.has_value());
  EXPECT_EQ(*read, *first);
}

}  // namespace
}  // namespace quorin::platform
