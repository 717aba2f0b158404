#include "fs/devices/portable_devices.h"

#include <gtest/gtest.h>

namespace quorin::fs {
namespace {

using platform::DesktopMount;

// Of what the desktop mounts, only phones and cameras it also serves as a
// local folder become devices, each once, named as the desktop names them.
TEST(PortableDevices, PhonesAndCamerasAmongTheDesktopsMounts) {
  const std::vector<DesktopMount> mounts = {
      {.name = "Pixel 7", .root_uri = "mtp://Google_Pixel_7_1A2B/", .activation_uri = "mtp://Google_Pixel_7_1A2B/",
       .local_path = "/run/user/1000/gvfs/mtp:host=Google_Pixel_7_1A2B"},
      // Mounted somewhere else than it was activated from: the activation
      // address names the device.
      {.name = "EOS 80D", .root_uri = "file:///run/media/u/EOS", .activation_uri = "gphoto2://Canon_EOS_80D/",
       .local_path = "/run/media/u/EOS"},
      {.name = "Share", .root_uri = "smb://nas/share/", .activation_uri = "",
       .local_path = "/run/user/1000/gvfs/smb-share:server=nas,share=share"},
      {.name = "STICK", .root_uri = "file:///media/u/STICK", .activation_uri = "", .local_path = "/media/u/STICK"},
      // No local folder (the desktop's FUSE view is not running): nothing to browse.
      {.name = "Galaxy", .root_uri = "mtp://Samsung_Galaxy/", .activation_uri = "", .local_path = ""},
      // The same phone a second time.
      {.name = "Pixel 7 again", .root_uri = "mtp://Google_Pixel_7_1A2B/", .activation_uri = "",
       .local_path = "/elsewhere"},
      {.name = "", .root_uri = "gphoto2://Nameless/", .activation_uri = "", .local_path = "/run/user/1000/gvfs/x"},
  };
  const std::vector<DeviceMount> want = {
      {{"mtp://Google_Pixel_7_1A2B/", "Pixel 7"}, "/run/user/1000/gvfs/mtp:host=Google_Pixel_7_1A2B"},
      {{"gphoto2://Canon_EOS_80D/", "EOS 80D"}, "/run/media/u/EOS"},
      {{"gphoto2://Nameless/", "gphoto2://Nameless/"}, "/run/user/1000/gvfs/x"},
  };
  EXPECT_EQ(device_mounts_of(mounts), want);
}

TEST(PortableDevices, TheListMovesOnlyWhenTheDevicesChange) {
  PortableDeviceList list;
  const std::vector<DeviceMount> phone = {{{"mtp://P/", "Phone"}, "/gvfs/p"}};
  EXPECT_TRUE(list.devices().empty());
  EXPECT_TRUE(list.replace(phone));
  const std::uint64_t after_phone = list.revision();
  EXPECT_FALSE(list.replace(phone));
  EXPECT_EQ(list.revision(), after_phone);
  EXPECT_EQ(list.devices(), (std::vector<PortableDevice>{{"mtp://P/", "Phone"}}));
  EXPECT_EQ(list.display_name("mtp://P/"), "Phone");
  EXPECT_EQ(list.folder_of("mtp://P/"), "/gvfs/p");
  EXPECT_EQ(list.display_name("mtp://Q/"), std::nullopt);

  EXPECT_TRUE(list.replace({}));
  EXPECT_NE(list.revision(), after_phone);
  EXPECT_EQ(list.folder_of("mtp://P/"), std::nullopt);
}

}  // namespace
}  // namespace quorin::fs
