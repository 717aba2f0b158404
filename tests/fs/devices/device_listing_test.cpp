#include "fs/devices/device_listing.h"

#include <cerrno>
#include <filesystem>

#include <gtest/gtest.h>

#include "fs/listing/cwd_load.h"
#include "fs/listing/dir_listing.h"
#include "fs/locations/location.h"
#include "fs/places/places_services.h"
#include "support/temp_dir.h"

namespace quorin::fs {
namespace {

constexpr std::string_view kPhone = "mtp://Phone/";

// A phone whose files the desktop serves under a temporary folder.
class DeviceListingTest : public ::testing::Test {
 protected:
  DeviceListingTest() {
    device.mkdir("DCIM/Camera");
    device.write("DCIM/IMG_1.jpg", "jpeg");
    device.write("notes.txt", "hello");
    device.write("a.mp3", "");
    devices.replace({{{std::string(kPhone), "Pixel"}, device.path().string()}});
  }
  // The program's own list is left as it was found: empty.
  ~DeviceListingTest() override { take_desktop_mounts({}); }

  std::expected<std::vector<DirEntry>, IoError> list(std::string_view inner) {
    return list_device_location(device_location(kPhone, inner), DeviceSources{devices, folders},
                                places_test_services());
  }

  static std::vector<std::string> names(const std::vector<DirEntry>& entries) {
    std::vector<std::string> out;
    for (const DirEntry& e : entries) out.push_back(e.name);
    return out;
  }

  quorin::testing::TempDir device;
  PortableDeviceList devices;
  DeviceFolderTable folders;
};

// Folders stay on the device (their locations), files are read through the
// local folder, so opening or copying one needs nothing of its own.
TEST_F(DeviceListingTest, FoldersAreDeviceLocationsAndFilesLocalPaths) {
  const auto root = list("");
  ASSERT_TRUE(root.has_value());
  ASSERT_EQ(names(*root), (std::vector<std::string>{"DCIM", "a.mp3", "notes.txt"}));
  const DirEntry& dcim = (*root)[0];
  EXPECT_TRUE(dcim.is_folder);
  EXPECT_EQ(dcim.path, device_location(kPhone, "DCIM"));
  EXPECT_EQ(dcim.kind_text, "Folder");
  EXPECT_EQ(dcim.count_state, kNothingToCount);
  EXPECT_FALSE(is_real_folder_entry(dcim));
  const DirEntry& notes = (*root)[2];
  EXPECT_FALSE(notes.is_folder);
  EXPECT_EQ(notes.path, (device.path() / "notes.txt").string());
  EXPECT_EQ(notes.kind_text, "type of notes.txt");
  EXPECT_EQ(notes.size, 5u);
  EXPECT_TRUE(notes.modified.has_value());
  EXPECT_EQ(notes.count_state, kNothingToCount);

  const auto inner = list("DCIM");
  ASSERT_TRUE(inner.has_value());
  ASSERT_EQ(names(*inner), (std::vector<std::string>{"Camera", "IMG_1.jpg"}));
  EXPECT_EQ((*inner)[0].path, device_location(kPhone, "DCIM/Camera"));
  EXPECT_EQ((*inner)[1].path, (device.path() / "DCIM/IMG_1.jpg").string());
}

// Every read goes over the cable: a folder is read once, and again only
// after it was forgotten (the refresh), which moves the revision.
TEST_F(DeviceListingTest, AFolderIsReadOnceUntilForgotten) {
  EXPECT_FALSE(folders.knows(kPhone, ""));
  ASSERT_EQ(list("")->size(), 3u);
  EXPECT_TRUE(folders.knows(kPhone, ""));
  device.write("new.txt", "");
  EXPECT_EQ(list("")->size(), 3u);
  const std::uint64_t before = folders.revision();
  folders.forget(kPhone, "");
  EXPECT_NE(folders.revision(), before);
  EXPECT_EQ(list("")->size(), 4u);
}

TEST_F(DeviceListingTest, WhatCannotBeReadSaysWhyAndIsNotKept) {
  struct Case {
    std::string location;
    IoErrorKind kind;
  };
  const Case cases[] = {
      {device_location("mtp://Unplugged/", ""), IoErrorKind::NotFound},
      {device_location(kPhone, ".."), IoErrorKind::NotFound},
      {device_location(kPhone, "DCIM/../.."), IoErrorKind::NotFound},
      {device_location(kPhone, "DCIM//Camera"), IoErrorKind::NotFound},
      {device_location(kPhone, "missing"), IoErrorKind::NotFound},
      {device_location(kPhone, "notes.txt"), IoErrorKind::NotADirectory},
      {"/not/a/device", IoErrorKind::NotFound},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.location);
    const auto listed = list_device_location(c.location, DeviceSources{devices, folders}, places_test_services());
    ASSERT_FALSE(listed.has_value());
    EXPECT_EQ(listed.error().kind, c.kind);
    if (const auto at = parse_device_location(c.location)) {
      EXPECT_FALSE(folders.knows(at->device_id, at->inner));
    }
  }
}

// The program's own list, as the desktop's mounts fill it: a device
// location lists through the common entry, a device's root is titled by
// its name, and a folder not read yet is read off the window's thread.
// A device that goes takes what was read from it along.
TEST_F(DeviceListingTest, TheDesktopsMountsFillTheProgramsList) {
  const std::vector<platform::DesktopMount> mounts = {
      {.name = "Pixel", .root_uri = std::string(kPhone), .activation_uri = "", .local_path = device.path().string()}};
  const std::uint64_t start = portable_devices_revision();
  ASSERT_TRUE(take_desktop_mounts(mounts));
  EXPECT_FALSE(take_desktop_mounts(mounts));
  EXPECT_NE(portable_devices_revision(), start);
  EXPECT_EQ(portable_devices(), (std::vector<PortableDevice>{{std::string(kPhone), "Pixel"}}));
  EXPECT_EQ(device_location_title(device_location(kPhone, "")), "Pixel");

  const Location dcim = device_location(kPhone, "DCIM");
  EXPECT_TRUE(list_for_new_tab(dcim).in_background);
  const auto listed = list_location(dcim);
  ASSERT_TRUE(listed.has_value());
  EXPECT_EQ(listed->size(), 2u);
  EXPECT_TRUE(device_folder_known(dcim));
  EXPECT_FALSE(list_for_new_tab(dcim).in_background);
  forget_device_folder(dcim);
  EXPECT_FALSE(device_folder_known(dcim));

  ASSERT_EQ(list_location(dcim)->size(), 2u);
  ASSERT_TRUE(take_desktop_mounts({}));
  EXPECT_FALSE(device_folder_known(dcim));
  EXPECT_EQ(device_location_title(device_location(kPhone, "")), std::string(kPhone));
  EXPECT_EQ(load_dir_listing(dcim).status, kListingNotFound);
}

}  // namespace
}  // namespace quorin::fs
