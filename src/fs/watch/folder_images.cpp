/*
 * Lists the pictures of previewed folders on a worker thread and helps the window keep the
 * results. The thread loop merges the queued requests, and the scanner takes the folders in order
 * of their last scan cost, skips those not due and returns one result per scanned folder. Its
 * states_ carry scan times and costs from pass to pass. On the receiving side, results go into a
 * table that reports whether anything changed and from which full paths are built.
 */
#include "fs/watch/folder_images.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <array>

#include "fs/listing/folder_stream.h"


namespace quorin::fs {

namespace {

std::optional<base::FileTime> time_of(const struct stat& st) {
  return base::FileTime{.seconds = st.st_mtim.tv_sec, .nanoseconds = static_cast<std::uint32_t>(st.st_mtim.tv_nsec)};
}

}  // namespace

bool is_image_name(std::string_view name) {
  static constexpr std::array<std::string_view, 11> kExtensions{"png",  "jpg",  "jpeg", "gif", "bmp", "webp",
                                                                "ico",  "tif",  "tiff", "svg", "svgz"};
  const std::size_t dot = name.rfind('.');
  // A leading dot marks a hidden name, not an extension, so ".png" is no picture while "a.png" is.
  if (dot == std::string_view::npos || dot == 0) return false;
  std::string ext(name.substr(dot + 1));
  // The longest extensions in the list have four bytes.
  if (ext.empty() || ext.size() > 4) return false;
  for (char& c : ext) {
    // The list is plain ASCII, so a byte outside it rules the name out. Folding by hand keeps the
    // result independent of the locale.
    if (static_cast<unsigned char>(c) >= 0x80) return false;
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end();
}

void merge_thumb_request(ThumbRequest& into, ThumbRequest newer) {
  for (ThumbItem& item : newer.items) {
    const auto same = std::find_if(into.items.begin(), into.items.end(),
                                   [&](const ThumbItem& held) { return held.folder == item.folder; });
    if (same != into.items.end()) {
      same->prompt |= item.prompt;
    } else {
      into.items.push_back(std::move(item));
    }
  }
  // Once one merged request is full, the result is. Its list may still hold folders from older
  // requests, whose states then last one pass longer.
  into.full |= newer.full;
}

std::vector<FolderImage> scan_folder_images(const std::string& folder) {
  std::vector<FolderImage> images;
  const auto opened = open_folder_stream(folder);
  if (!opened) return images;
  DIR* dir = opened->get();
  // The descriptor belongs to dir and is closed with it. Looking names up relative to it keeps
  // working if the folder is renamed during the scan.
  const int dfd = ::dirfd(dir);
  // A read that fails midway keeps the pictures found so far.
  for (auto next = next_folder_item(dir); next && *next != nullptr; next = next_folder_item(dir)) {
    const dirent* d = *next;
    const std::string_view name(d->d_name);
    if (d->d_type == DT_DIR) continue;
    struct stat st {};
    // Some file systems do not report a type, so the metadata has to tell folders apart; an entry
    // that cannot be examined is skipped.
    if (d->d_type == DT_UNKNOWN) {
      if (::fstatat(dfd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) != 0 || S_ISDIR(st.st_mode)) continue;
    }
    if (!is_image_name(name)) continue;
    FolderImage image{.name = std::string(name), .modified = std::nullopt, .size = 0};
    // Links are not followed, so a link named "x.png" is listed whatever it points to. If the call
    // fails, the picture stays in the list without a time.
    if (::fstatat(dfd, d->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0) {
      image.modified = time_of(st);
      image.size = static_cast<std::uint64_t>(st.st_size);
    }
    images.push_back(std::move(image));
  }
  // Just the part that is kept gets sorted: of 2000 pictures the first 500 by name are put in
  // order and the rest dropped. The minimum keeps the middle iterator within the vector for
  // smaller folders.
  const auto keep = std::min(images.size(), kMaxFolderImages);
  std::partial_sort(images.begin(), images.begin() + static_cast<std::ptrdiff_t>(keep), images.end(),
                    [](const FolderImage& a, const FolderImage& b) { return a.name < b.name; });
  images.resize(keep);
  return images;
}

std::vector<FolderImages> FolderImageScanner::run_pass(const ThumbRequest& request) {
  std::vector<ThumbItem> items = request.items;
  auto cost_of = [&](const ThumbItem& item) {
    const auto found = states_.find(item.folder);
    // An unknown folder costs 0 and is scanned ahead of those known to be slow.
    return found == states_.end() ? std::chrono::nanoseconds{0} : found->second.scan_cost;
  };
  std::stable_sort(items.begin(), items.end(),
                   [&](const ThumbItem& a, const ThumbItem& b) { return cost_of(a) < cost_of(b); });

  std::vector<FolderImages> results;
  for (const ThumbItem& item : items) {
    const auto found = states_.find(item.folder);
    const RootPollState* state = found == states_.end() ? nullptr : &found->second;
    const RescanDecision decision =
        image_scan_rescan(state, item.prompt, clock_.now(), [&] { return read_folder_modified(item.folder); });
    // A folder that is not due yields no result, so its earlier list stays in use.
    if (!decision.rescan) continue;
    const base::SteadyTime start = clock_.now();
    std::vector<FolderImage> images = scan_folder_images(item.folder);
    const auto cost = std::chrono::duration_cast<std::chrono::nanoseconds>(clock_.now() - start);
    // Reuses the time read while deciding, which spares a second read of the folder.
    const auto modified = decision.modified_read ? decision.modified : read_folder_modified(item.folder);
    states_[item.folder] = RootPollState{.modified = modified, .last_scan = clock_.now(), .scan_cost = cost};
    results.push_back(FolderImages{.path = item.folder, .images = std::move(images)});
  }
  // Only a full list tells which folders are gone. Erasing after a partial one would forget the
  // scan times of folders still shown.
  if (request.full) {
    std::erase_if(states_, [&](const auto& entry) {
      return std::none_of(items.begin(), items.end(), [&](const ThumbItem& i) { return i.folder == entry.first; });
    });
  }
  return results;
}

void thumb_scan_main(const ThumbRequestChannel& requests, const FolderImagesChannel& results, const WakeHook& wake,
                     const base::Clock& clock) {
  FolderImageScanner scanner(clock);
  while (auto request = requests->recv()) {
    ThumbRequest merged = std::move(*request);
    while (auto more = requests->try_recv()) merge_thumb_request(merged, std::move(*more));
    const std::vector<FolderImages> found = scanner.run_pass(merged);
    for (const FolderImages& images : found) (void)results->send(images);
    // Woken once, after the whole pass has been sent.
    if (!found.empty() && wake && *wake) (*wake)();
  }
}

std::string folder_image_path(std::string_view folder, std::string_view name) {
  std::string path(folder);
  // Avoids a double slash for the root: "/" and "a.png" give "/a.png".
  if (path.empty() || path.back() != '/') path += '/';
  path += name;
  return path;
}

std::vector<std::string> folder_children_of(const FolderImageTable& table, const std::string& folder) {
  std::vector<std::string> paths;
  const auto found = table.find(folder);
  if (found == table.end()) return paths;
  paths.reserve(found->second.size());
  for (const FolderImage& image : found->second) paths.push_back(folder_image_path(folder, image.name));
  return paths;
}

bool store_folder_images(FolderImageTable& table, FolderImages result) {
  const auto held = table.find(result.path);
  // Time and size take part in the comparison, so a picture rewritten under the same name counts
  // as a change. A folder without an entry is stored even when its list is empty, which marks it
  // as scanned.
  if (held != table.end() && held->second == result.images) return false;
  table[std::move(result.path)] = std::move(result.images);
  return true;
}

}  // namespace quorin::fs
