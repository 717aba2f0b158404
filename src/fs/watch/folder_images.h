#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/channel.h"
#include "base/clock.h"
#include "base/file_time.h"
#include "fs/watch/dir_poller.h"
#include "fs/watch/rescan_rule.h"

namespace quorin::fs {

// At most this many images are listed per folder: the first by name.
inline constexpr std::size_t kMaxFolderImages = 500;

struct ThumbItem {
  std::string folder;
  bool prompt = false;
  bool operator==(const ThumbItem&) const = default;
};

// Folders whose pictures a preview shows; `full`: the window's whole list.
struct ThumbRequest {
  std::vector<ThumbItem> items;
  bool full = false;
  bool operator==(const ThumbRequest&) const = default;
};

struct FolderImage {
  std::string name;
  std::optional<base::FileTime> modified;
  std::uint64_t size = 0;  // 0 when the file's metadata cannot be read
  bool operator==(const FolderImage&) const = default;
};

// The images of one folder, by name in byte order; empty when the folder
// has none or cannot be read.
struct FolderImages {
  std::string path;
  std::vector<FolderImage> images;
  bool operator==(const FolderImages&) const = default;
};

using ThumbRequestChannel = base::ChannelPtr<ThumbRequest>;
using FolderImagesChannel = base::ChannelPtr<FolderImages>;

// Whether a file name has a picture extension (case-insensitive).
bool is_image_name(std::string_view name);

// Joins a queued request into the one being gathered: folders already in
// it take the newer prompt flag as well, new folders are appended.
void merge_thumb_request(ThumbRequest& into, ThumbRequest newer);

// The first images of a folder by name; links count by their own name,
// time and size; folders are skipped.
std::vector<FolderImage> scan_folder_images(const std::string& folder);

// The "folder-thumb-scan" pass logic with its per-folder state.
class FolderImageScanner {
 public:
  explicit FolderImageScanner(const base::Clock& clock) : clock_(clock) {}
  std::vector<FolderImages> run_pass(const ThumbRequest& request);
  const std::unordered_map<std::string, RootPollState>& states() const { return states_; }

 private:
  const base::Clock& clock_;
  std::unordered_map<std::string, RootPollState> states_;
};

// The thread body; returns when the request channel is closed.
void thumb_scan_main(const ThumbRequestChannel& requests, const FolderImagesChannel& results, const WakeHook& wake,
                     const base::Clock& clock);

// The window's last image list per folder: none for a folder never
// scanned, an empty list for one without images.
using FolderImageTable = std::unordered_map<std::string, std::vector<FolderImage>>;

// The path of an image listed in a folder.
std::string folder_image_path(std::string_view folder, std::string_view name);

// The paths of a folder's listed images, in order; empty for a folder not
// scanned or without images.
std::vector<std::string> folder_children_of(const FolderImageTable& table, const std::string& folder);

// Stores a result; true when the stored list changed.
bool store_folder_images(FolderImageTable& table, FolderImages result);

}  // namespace quorin::fs
