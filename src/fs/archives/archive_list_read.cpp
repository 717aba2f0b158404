/*
 * Reads an archive's headers into an ArchiveListing, or reports that none is available or that a
 * password is needed. read_archive_listing chooses a function by kind; those for zip, 7z and tar
 * walk the headers and feed a ListingBuilder, while a single compressed file is decoded to learn
 * its size. Each entry keeps the position of its header so that its data can be found again later.
 * A listing cut short by a cap is still delivered, marked as truncated.
 */
#include "fs/archives/archive_list_read.h"

#include <archive_entry.h>

#include <array>
#include <cstring>

#include "base/saturating.h"
#include "fs/archives/archive_entry_size.h"
#include "fs/archives/archive_names.h"
#include "fs/archives/archive_passwords.h"
#include "fs/archives/gzip_header.h"

namespace quorin::fs {
namespace {

constexpr std::size_t kGzipHeaderBuffer = 32768;
constexpr std::size_t kDecodeBuffer = 65536;

std::string raw_name(archive_entry* entry) {
  const char* raw = archive_entry_pathname(entry);
  return raw != nullptr ? std::string(raw) : std::string();
}

// Keeps entries up to the cap and counts the rest.
struct ListingBuilder {
  explicit ListingBuilder(const ListingCaps& caps) : caps_(caps) {}

  // add keeps an entry and count adds to the totals, separately, so that the totals go on past the
  // cap: with a cap of 2 and 3 entries, two are kept, total_entries is 3 and truncated is set.
  void add(ArchiveEntry entry) {
    if (listing->entries.size() < caps_.entries) {
      listing->entries.push_back(std::move(entry));
    } else {
      listing->truncated = true;
    }
  }
  void count(std::uint64_t size) {
    ++listing->total_entries;
    listing->total_size = base::saturating_add(listing->total_size, size);
  }
  // Hands the listing over, so nothing may be added afterwards.
  ListingState done() {
    if (listing->entries.size() < listing->total_entries) listing->truncated = true;
    return ListingState::ready(std::move(listing));
  }

  std::shared_ptr<ArchiveListing> listing = std::make_shared<ArchiveListing>();

 private:
  // Held by reference: the caps must outlive the builder.
  const ListingCaps& caps_;
};

// Zip stores local wall-clock time; the reader has already turned it into
// an instant, which goes back to the stored fields here.
std::optional<std::int64_t> zip_wall_clock(archive_entry* entry) {
  if (archive_entry_mtime_is_set(entry) == 0) return std::nullopt;
  const auto fields = dos_fields_of(archive_entry_mtime(entry));
  if (!fields) return std::nullopt;
  return dos_time_to_unix(fields->first, fields->second);
}

ListingState list_zip(const ArchiveSource& source, std::string_view path, const ListingCaps& caps) {
  ArchiveHandle reader = open_archive_reader(ArchiveKind{ArchiveKindTag::zip_family, {}}, source, archive_password(path));
  if (!reader) return ListingState::unavailable();
  ListingBuilder b(caps);
  archive_entry* entry = nullptr;
  for (std::uint64_t index = 0;; ++index) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    // One unreadable header discards the whole zip listing, including entries already gathered;
    // list_tar keeps them.
    if (status < ARCHIVE_WARN) return ListingState::unavailable();
    const std::string raw = raw_name(entry);
    const bool folder = is_folder_entry_name(raw) || archive_entry_filetype(entry) == AE_IFDIR;
    const std::uint64_t size = folder ? 0 : entry_size(entry);
    // Counted before the name is checked, so an entry whose name normalizes to nothing still
    // enters the totals and makes done() mark the listing as truncated.
    b.count(size);
    std::string name = normalize_entry_path(decode_entry_name(raw), EntrySeparators::slash_or_backslash);
    if (name.empty()) continue;
    // The index includes headers that were passed over, since read_archive_entry counts headers
    // the same way when it looks for the entry.
    b.add(ArchiveEntry{.name = std::move(name),
                       .size = size,
                       .modified = zip_wall_clock(entry),
                       .time_is_utc = false,
                       .index = index,
                       .is_folder = folder,
                       .encrypted = archive_entry_is_encrypted(entry) != 0});
  }
  return b.done();
}

ListingState list_seven_zip(const ArchiveSource& source, std::string_view path, const ListingCaps& caps) {
  ArchiveHandle reader = open_archive_reader(ArchiveKind{ArchiveKindTag::seven_zip, {}}, source,
                                             archive_password(path).value_or(std::string()));
  if (!reader) return ListingState::unavailable();
  ListingBuilder b(caps);
  bool encrypted = false;
  archive_entry* entry = nullptr;
  for (std::uint64_t index = 0;; ++index) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status < ARCHIVE_WARN) {
      // Asked at once, while the reader's message still belongs to this failure. It tells an
      // archive that needs a password just to be listed from one that cannot be read.
      if (is_encrypted_header_error(reader.get())) return ListingState::needs_password();
      return ListingState::unavailable();
    }
    const bool folder = archive_entry_filetype(entry) == AE_IFDIR;
    // Noted before unnamed entries are passed over, so such an entry can mark the archive too.
    if (archive_entry_is_data_encrypted(entry) != 0) encrypted = true;
    std::string name = normalize_entry_path(decode_entry_name(raw_name(entry)), EntrySeparators::slash);
    if (name.empty()) continue;
    const std::uint64_t size = folder ? 0 : entry_size(entry);
    b.count(size);
    std::optional<std::int64_t> modified;
    // Times before 1970 become 0 here; list_tar passes them on as they are.
    if (archive_entry_mtime_is_set(entry) != 0) modified = std::max<std::int64_t>(archive_entry_mtime(entry), 0);
    b.add(ArchiveEntry{.name = std::move(name),
                       .size = size,
                       .modified = modified,
                       .time_is_utc = true,
                       .index = index,
                       .is_folder = folder,
                       .encrypted = false});
  }
  // One encrypted stream means the whole archive was written with a
  // password: every file in it is reported as encrypted.
  if (encrypted) {
    // Done after the walk, since an encrypted entry may come after plain ones. Folders stay
    // unmarked.
    for (ArchiveEntry& e : b.listing->entries) e.encrypted = !e.is_folder;
  }
  return b.done();
}

ListingState list_tar(const ArchiveKind& kind, const ArchiveSource& source, const ListingCaps& caps) {
  ArchiveHandle reader = open_archive_reader(kind, source, std::nullopt);
  if (!reader) return ListingState::unavailable();
  ListingBuilder b(caps);
  archive_entry* entry = nullptr;
  for (std::uint64_t index = 0;; ++index) {
    const int status = archive_read_next_header(reader.get(), &entry);
    if (status == ARCHIVE_EOF) break;
    if (status < ARCHIVE_WARN) {
      // A failure at the first header leaves nothing to show; a later one ends the walk but keeps
      // the entries read before it.
      if (index == 0) return ListingState::unavailable();
      b.listing->truncated = true;
      break;
    }
    // The decoded tar data read so far; an entry whose header lies past
    // the cap is not reached.
    if (static_cast<std::uint64_t>(archive_filter_bytes(reader.get(), 0)) > caps.decoded_bytes) {
      b.listing->truncated = true;
      break;
    }
    const auto type = archive_entry_filetype(entry);
    // Symbolic links, devices, FIFOs, sockets and entries without a type are left out, yet they
    // use up an index: a file that follows one link at the start has index 1.
    if (type != AE_IFREG && type != AE_IFDIR) continue;
    const bool folder = type == AE_IFDIR;
    std::string name = normalize_entry_path(decode_entry_name(raw_name(entry)), EntrySeparators::slash);
    if (name.empty()) continue;
    const std::uint64_t size = folder ? 0 : entry_size(entry);
    b.count(size);
    std::optional<std::int64_t> modified;
    if (archive_entry_mtime_is_set(entry) != 0) modified = archive_entry_mtime(entry);
    b.add(ArchiveEntry{.name = std::move(name),
                       .size = size,
                       .modified = modified,
                       .time_is_utc = true,
                       .index = index,
                       .is_folder = folder,
                       .encrypted = false});
  }
  return b.done();
}

ListingState list_single(const ArchiveKind& kind, const ArchiveSource& source, std::string_view path,
                         const ListingCaps& caps) {
  ArchiveHandle reader = open_archive_reader(kind, source, std::nullopt);
  if (!reader) return ListingState::unavailable();
  archive_entry* entry = nullptr;
  if (archive_read_next_header(reader.get(), &entry) != ARCHIVE_OK) return ListingState::unavailable();
  auto listing = std::make_shared<ArchiveListing>();
  std::uint64_t decoded = 0;
  std::array<char, kDecodeBuffer> buffer{};
  for (;;) {
    // The size is found only by decoding, to the end or to the cap. An error on the way gives no
    // listing, even after good data.
    const la_ssize_t n = archive_read_data(reader.get(), buffer.data(), buffer.size());
    if (n < 0) return ListingState::unavailable();
    if (n == 0) break;
    decoded += static_cast<std::uint64_t>(n);
    // Reaching the cap exactly counts as truncated, since the end of the stream has not been seen:
    // with a cap of 100 and 100 bytes decoded, the size is 100 and truncated is set.
    if (decoded >= caps.decoded_bytes) {
      decoded = caps.decoded_bytes;
      listing->truncated = true;
      break;
    }
  }
  ArchiveEntry one{.name = single_file_entry_name(path),
                   .size = decoded,
                   .modified = std::nullopt,
                   .time_is_utc = true,
                   .index = 0,
                   .is_folder = false,
                   .encrypted = false};
  if (kind.compression == Compression::gzip) {
    // The name and time in the gzip header replace the defaults set above, provided the header can
    // be parsed from the head of the file.
    if (const auto header = parse_gzip_header(archive_source_head(source, kGzipHeaderBuffer))) {
      if (header->name) {
        const std::string decoded_name = decode_entry_name(*header->name);
        // Only the last component is used: "dir/a.txt" gives "a.txt". If normalizing leaves
        // nothing, the name derived from the path stays.
        const std::size_t slash = decoded_name.find_last_of('/');
        const std::string_view tail =
            slash == std::string::npos ? std::string_view(decoded_name) : std::string_view(decoded_name).substr(slash + 1);
        std::string last = normalize_entry_path(tail, EntrySeparators::slash_or_backslash);
        if (!last.empty()) one.name = std::move(last);
      }
      // A gzip time of 0 means that none was stored.
      if (header->mtime != 0) one.modified = header->mtime;
    }
  }
  listing->entries.push_back(std::move(one));
  listing->total_entries = 1;
  listing->total_size = decoded;
  return ListingState::ready(std::move(listing));
}

}  // namespace

// Judges by libarchive's message text, so it must run before another call on the reader replaces
// that message. The clipped words match either case of the first letter: "ncrypt" finds both
// "Encrypted" and "encryption".
bool is_encrypted_header_error(archive* reader) {
  const char* message = archive_error_string(reader);
  return message != nullptr && (std::strstr(message, "encrypted") != nullptr || std::strstr(message, "ncrypt") != nullptr ||
                                std::strstr(message, "assphrase") != nullptr);
}

ListingState read_archive_listing(const ArchiveKind& kind, const ArchiveSource& source, std::string_view path,
                                  const ListingCaps& caps) {
  const Utf8NamesScope names;
  switch (kind.tag) {
    case ArchiveKindTag::zip_family: return list_zip(source, path, caps);
    case ArchiveKindTag::seven_zip: return list_seven_zip(source, path, caps);
    case ArchiveKindTag::tar:
    case ArchiveKindTag::compressed_tar: return list_tar(kind, source, caps);
    case ArchiveKindTag::single_file: return list_single(kind, source, path, caps);
  }
  return ListingState::unavailable();
}

}  // namespace quorin::fs
