#include "fs/archives/archive_listing.h"

#include <archive.h>
#include <archive_entry.h>

#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};

std::uint64_t saturating_add(std::uint64_t a, std::uint64_t b) {
  std::uint64_t sum = 0;
  return __builtin_add_overflow(a, b, &sum) ? UINT64_MAX : sum;
}

}  // namespace

std::string normalize_member_path(std::string_view path) {
  std::string out;
  if (path.starts_with('/')) out = "/";
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    const std::string_view part = path.substr(start, end - start);
    if (!part.empty() && part != ".") {
      if (!out.empty() && out != "/") out += '/';
      out += part;
    }
    start = end + 1;
  }
  return out == "/" ? std::string() : out;
}

std::shared_ptr<const ArchiveListing> archive_listing_ok(std::string_view path) {
  // Archives inside archives are not read here.
  if (is_virtual_location(path) || path.find('\0') != std::string_view::npos) return nullptr;
  std::unique_ptr<archive, ArchiveCloser> reader(archive_read_new());
  if (!reader) return nullptr;
  archive_read_support_filter_all(reader.get());
  archive_read_support_format_all(reader.get());
  const std::string file(path);
  if (archive_read_open_filename(reader.get(), file.c_str(), 64 * 1024) != ARCHIVE_OK) return nullptr;

  auto listing = std::make_shared<ArchiveListing>();
  archive_entry* member = nullptr;
  std::uint64_t index = 0;
  while (true) {
    const int status = archive_read_next_header(reader.get(), &member);
    if (status == ARCHIVE_EOF) break;
    if (status < ARCHIVE_WARN) {
      // Nothing at all read means this is no archive.
      if (index == 0) return nullptr;
      listing->truncated = true;
      break;
    }
    const char* raw = archive_entry_pathname_utf8(member);
    if (raw == nullptr) raw = archive_entry_pathname(member);
    const bool is_folder = archive_entry_filetype(member) == AE_IFDIR;
    const std::uint64_t size = is_folder ? 0 : static_cast<std::uint64_t>(std::max<la_int64_t>(archive_entry_size(member), 0));
    ++listing->total_entries;
    listing->total_size = saturating_add(listing->total_size, size);
    std::string name = raw != nullptr ? normalize_member_path(raw) : std::string();
    if (!name.empty()) {
      if (listing->entries.size() < ArchiveListing::kMaxEntries) {
        ArchiveEntry entry;
        entry.name = std::move(name);
        entry.size = size;
        // The reader turns every format's stored time into universal time.
        if (archive_entry_mtime_is_set(member) != 0) entry.modified = archive_entry_mtime(member);
        entry.time_is_utc = true;
        entry.index = index;
        entry.is_folder = is_folder;
        entry.encrypted = archive_entry_is_encrypted(member) != 0;
        listing->entries.push_back(std::move(entry));
      } else {
        listing->truncated = true;
      }
    }
    ++index;
    archive_read_data_skip(reader.get());
  }
  return listing;
}

}  // namespace quorin::fs
