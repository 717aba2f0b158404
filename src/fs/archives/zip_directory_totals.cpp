#include "fs/archives/zip_directory_totals.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>

#include "base/saturating.h"
#include "base/unique_fd.h"
#include "fs/archives/archive_names.h"

namespace quorin::fs {
namespace {

constexpr std::uint32_t kEndSignature = 0x06054b50;
constexpr std::uint32_t kEnd64LocatorSignature = 0x07064b50;
constexpr std::uint32_t kEnd64Signature = 0x06064b50;
constexpr std::uint32_t kEntrySignature = 0x02014b50;
constexpr std::size_t kEndSize = 22;
constexpr std::size_t kEnd64LocatorSize = 20;
constexpr std::size_t kEnd64Size = 56;
constexpr std::size_t kEntrySize = 46;
constexpr std::size_t kMaxComment = 65535;
// A directory larger than this is left to the full listing.
constexpr std::uint64_t kMaxDirectory = 256ull << 20;
constexpr std::uint32_t kUnixFolderBits = 0040000;
constexpr std::uint32_t kUnixTypeBits = 0170000;
constexpr std::uint64_t kDosFolderBit = 0x10;

std::uint64_t little(const std::string& bytes, std::size_t at, int width) {
  std::uint64_t value = 0;
  for (int i = width - 1; i >= 0; --i) {
    value = (value << 8) | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
  }
  return value;
}

// Bytes of the source by offset, from the file or from memory.
class Bytes {
 public:
  explicit Bytes(const ArchiveSource& source) : source_(source) {
    if (source.bytes) {
      size_ = source.bytes->size();
      return;
    }
    fd_ = base::UniqueFd(::open(source.file.c_str(), O_RDONLY | O_CLOEXEC));
    struct stat st {};
    if (fd_.valid() && ::fstat(fd_.get(), &st) == 0 && S_ISREG(st.st_mode)) size_ = static_cast<std::uint64_t>(st.st_size);
  }
  std::uint64_t size() const { return size_; }
  std::optional<std::string> read(std::uint64_t at, std::uint64_t length) const {
    if (at > size_ || length > size_ - at) return std::nullopt;
    if (source_.bytes) return source_.bytes->substr(at, length);
    std::string out(length, '\0');
    std::size_t done = 0;
    while (done < length) {
      const ssize_t n = ::pread(fd_.get(), out.data() + done, length - done, static_cast<off_t>(at + done));
      if (n <= 0) return std::nullopt;
      done += static_cast<std::size_t>(n);
    }
    return out;
  }

 private:
  const ArchiveSource& source_;
  base::UniqueFd fd_;
  std::uint64_t size_ = 0;
};

struct Directory {
  std::uint64_t start = 0;  // where it lies in the file
  std::uint64_t size = 0;
  std::uint64_t entries = 0;
};

// The end record's place: the last signature from which a record with its
// comment reaches exactly the end of the file.
std::optional<std::uint64_t> end_record_at(const Bytes& bytes) {
  if (bytes.size() < kEndSize) return std::nullopt;
  const std::uint64_t tail_length = std::min<std::uint64_t>(bytes.size(), kEndSize + kMaxComment);
  const std::uint64_t tail_start = bytes.size() - tail_length;
  const std::optional<std::string> tail = bytes.read(tail_start, tail_length);
  if (!tail) return std::nullopt;
  for (std::size_t at = tail->size() - kEndSize + 1; at-- > 0;) {
    if (little(*tail, at, 4) != kEndSignature) continue;
    if (at + kEndSize + little(*tail, at + 20, 2) == tail->size()) return tail_start + at;
  }
  return std::nullopt;
}

std::optional<Directory> directory_of(const Bytes& bytes) {
  const std::optional<std::uint64_t> end_at = end_record_at(bytes);
  if (!end_at) return std::nullopt;
  const std::optional<std::string> end = bytes.read(*end_at, kEndSize);
  if (!end) return std::nullopt;
  // One volume only: this disk is the first and holds the whole directory.
  if (little(*end, 4, 2) != 0 || little(*end, 6, 2) != 0 || little(*end, 8, 2) != little(*end, 10, 2)) {
    return std::nullopt;
  }
  Directory dir{.start = 0, .size = little(*end, 12, 4), .entries = little(*end, 10, 2)};
  std::uint64_t directory_end = *end_at;
  const bool wide = dir.entries == 0xFFFF || dir.size == 0xFFFFFFFF || little(*end, 16, 4) == 0xFFFFFFFF;
  // The wide end record sits right before its locator, which sits right
  // before the end record; data before the archive (a self-extractor) only
  // moves all three.
  const std::optional<std::string> locator =
      *end_at >= kEnd64LocatorSize ? bytes.read(*end_at - kEnd64LocatorSize, kEnd64LocatorSize) : std::nullopt;
  if (locator && little(*locator, 0, 4) == kEnd64LocatorSignature) {
    if (*end_at < kEnd64LocatorSize + kEnd64Size) return std::nullopt;
    directory_end = *end_at - kEnd64LocatorSize - kEnd64Size;
    const std::optional<std::string> end64 = bytes.read(directory_end, kEnd64Size);
    if (!end64 || little(*end64, 0, 4) != kEnd64Signature) return std::nullopt;
    if (little(*end64, 16, 4) != 0 || little(*end64, 20, 4) != 0 || little(*end64, 24, 8) != little(*end64, 32, 8)) {
      return std::nullopt;
    }
    dir.entries = little(*end64, 32, 8);
    dir.size = little(*end64, 40, 8);
  } else if (wide) {
    return std::nullopt;
  }
  // The directory ends where the end records begin, wherever the stored
  // offset says it starts.
  if (dir.size > directory_end || dir.size > kMaxDirectory) return std::nullopt;
  dir.start = directory_end - dir.size;
  return dir;
}

// The uncompressed size from the wide-size field, when the short one says
// it is there.
std::optional<std::uint64_t> wide_size(const std::string& extra) {
  for (std::size_t at = 0; at + 4 <= extra.size();) {
    const std::uint64_t id = little(extra, at, 2);
    const std::uint64_t length = little(extra, at + 2, 2);
    if (at + 4 + length > extra.size()) return std::nullopt;
    if (id == 0x0001) return length >= 8 ? std::optional(little(extra, at + 4, 8)) : std::nullopt;
    at += 4 + length;
  }
  return std::nullopt;
}

// As the reader tells folders: by the name, by the Unix type bits of an
// entry made on Unix, or by the DOS folder bit of one made on DOS.
bool is_folder_record(const std::string& name, std::uint64_t made_by, std::uint64_t attributes) {
  if (is_folder_entry_name(name)) return true;
  switch (made_by >> 8) {
    case 0: return (attributes & kDosFolderBit) != 0;
    case 3: return ((attributes >> 16) & kUnixTypeBits) == kUnixFolderBits;
    default: return false;
  }
}

}  // namespace

std::optional<ZipTotals> zip_directory_totals(const ArchiveSource& source) {
  const Bytes bytes(source);
  const std::optional<Directory> dir = directory_of(bytes);
  if (!dir) return std::nullopt;
  const std::optional<std::string> records = bytes.read(dir->start, dir->size);
  if (!records) return std::nullopt;
  ZipTotals totals;
  std::size_t at = 0;
  while (at < records->size()) {
    if (at + kEntrySize > records->size() || little(*records, at, 4) != kEntrySignature) return std::nullopt;
    const std::size_t name_length = little(*records, at + 28, 2);
    const std::size_t extra_length = little(*records, at + 30, 2);
    const std::size_t comment_length = little(*records, at + 32, 2);
    const std::size_t next = at + kEntrySize + name_length + extra_length + comment_length;
    if (next > records->size()) return std::nullopt;
    const std::string name = records->substr(at + kEntrySize, name_length);
    std::uint64_t size = little(*records, at + 24, 4);
    if (size == 0xFFFFFFFF) {
      const std::optional<std::uint64_t> wide = wide_size(records->substr(at + kEntrySize + name_length, extra_length));
      if (!wide) return std::nullopt;
      size = *wide;
    }
    if (is_folder_record(name, little(*records, at + 4, 2), little(*records, at + 38, 4))) size = 0;
    ++totals.entries;
    totals.size = base::saturating_add(totals.size, size);
    at = next;
  }
  if (totals.entries != dir->entries) return std::nullopt;
  return totals;
}

}  // namespace quorin::fs
