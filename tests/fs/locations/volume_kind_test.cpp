/*
 * Checks how a path is reduced to a volume key and how it is judged to be on a network. The mount
 * cases parse a fixed table and pass it in, so they do not depend on what the machine has mounted.
 * The remaining tests cover special locations, which are never slow, and the rule that a cloud
 * folder must lie below a root and not be the root itself.
 */
#include "fs/locations/volume_kind.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

// Keys are normalized so that two spellings of one volume compare equal: drive letters come out
// upper case, server and share names lower case. The long-path prefix is dropped before a drive or
// UNC, but kept before a Volume name, where it is part of the key.
TEST(VolumeKey, DriveUncAndVolumeForms) {
  EXPECT_EQ(volume_key("C:\\Windows"), "C:");
  EXPECT_EQ(volume_key("d:/data"), "D:");
  EXPECT_EQ(volume_key("\\\\Server\\Share\\dir"), "\\\\server\\share");
  EXPECT_EQ(volume_key("\\\\?\\UNC\\Server\\Share\\dir"), "\\\\server\\share");
  EXPECT_EQ(volume_key("\\\\?\\C:\\x"), "C:");
  EXPECT_EQ(volume_key("\\\\?\\Volume{AB-12}\\x"), "\\\\?\\volume{ab-12}");
  EXPECT_EQ(volume_key("\\\\server"), std::nullopt);  // no share
  EXPECT_EQ(volume_key("/home/u"), std::nullopt);
  EXPECT_EQ(volume_key("1:/x"), std::nullopt);
  EXPECT_EQ(volume_key("C:\xff"), std::nullopt);
}

TEST(VolumeKind, NetworkMountsFromTheMountTable) {
  const auto mounts = platform::parse_mountinfo(
      "27 1 254:0 / / rw - ext4 /dev/vda rw\n"
      "29 27 8:2 / /home rw - ext4 /dev/sda2 rw\n"
      "35 27 0:42 / /mnt/nas rw - nfs4 nas:/export rw\n"
      "36 35 8:3 / /mnt/nas/local rw - ext4 /dev/sda3 rw\n"
      "37 27 0:43 / /mnt/share rw - cifs //srv/share rw\n"
      "38 29 0:44 / /home/u/remote rw - fuse.sshfs u@host: rw\n"
      "39 27 0:45 / /run/user/1000/gvfs rw - fuse.gvfsd-fuse gvfsd-fuse rw\n"
      "40 27 0:46 / /mnt/vm rw - 9p hostshare rw\n");
  struct Case {
    const char* path;
    VolumeKind kind;
  };
  // The deepest mount holding the path decides. /mnt/nas/local/x lies under both the nfs4 and the
  // ext4 row, and ext4 wins. A path on a disk gives Undetermined, because the table is only used
  // to recognize network mounts.
  const Case cases[] = {
      {"/mnt/nas", VolumeKind::Network},
      {"/mnt/nas/", VolumeKind::Network},
      {"/mnt/nas/deep/folder", VolumeKind::Network},
      {"/mnt/nas/local/x", VolumeKind::Undetermined},  // a local disk mounted inside the share
      {"/mnt/nasty", VolumeKind::Undetermined},        // components, not bytes
      {"/mnt/share/docs", VolumeKind::Network},
      {"/home/u/remote/src", VolumeKind::Network},
      {"/home/u/src", VolumeKind::Undetermined},
      {"/run/user/1000/gvfs/smb-share:server=s,share=x", VolumeKind::Network},
      {"/mnt/vm", VolumeKind::Network},
      {"/", VolumeKind::Undetermined},
      {"relative/nas", VolumeKind::Undetermined},
  };
  for (const auto& c : cases) EXPECT_EQ(volume_kind_in(c.path, mounts), c.kind) << c.path;
}

TEST(VolumeKind, KeyedPathsStayUndetermined) {
  EXPECT_EQ(volume_kind_cached("C:\\Windows"), VolumeKind::Undetermined);
  // The same question again must get the same answer, so whatever the first call keeps cannot
  // change the second.
  EXPECT_EQ(volume_kind_cached("C:\\Windows"), VolumeKind::Undetermined);
}

TEST(NetworkPath, OnlyRealLocationsCanBeSlow) {
  EXPECT_FALSE(is_network_path(""));
  EXPECT_FALSE(is_network_path(welcome_location()));
  EXPECT_FALSE(is_network_path(trash_location()));
  EXPECT_FALSE(is_network_path(tag_location(3)));
  // The UNC form is enough by itself; no mount has to list the server.
  EXPECT_TRUE(is_network_path("\\\\server\\share\\dir"));
}

TEST(CloudStorage, StrictlyBelowARoot) {
  const std::vector<std::string> roots = {"/home/u/Library/CloudStorage", "/home/u/Library/Mobile Documents"};
  EXPECT_FALSE(is_below_any_root("/home/u/Library/CloudStorage", roots));
  EXPECT_FALSE(is_below_any_root("/home/u/Library/CloudStorage/", roots));
  EXPECT_TRUE(is_below_any_root("/home/u/Library/CloudStorage/Drive-X/docs", roots));
  EXPECT_TRUE(is_below_any_root("/home/u/Library/Mobile Documents/x", roots));
  // The root must match as whole components, so a longer sibling name is not below it.
  EXPECT_FALSE(is_below_any_root("/home/u/Library/CloudStorageOld/x", roots));
}

}  // namespace
}  // namespace quorin::fs
