/*
 * Opens archives for libarchive, either from a file on disk or from bytes in memory when the
 * archive lies inside another one. open_archive_source settles which of the two a path means, and
 * the head and reader functions then work from that source, preferring the bytes when present. A
 * reader is set up for the one format and compression its kind names.
 */
#include "fs/archives/archive_source.h"

#include <fcntl.h>
#include <locale.h>
#include <unistd.h>

#include "fs/archives/archive_entry_read.h"
#include "fs/locations/location.h"

namespace quorin::fs {
namespace {

constexpr std::size_t kFileReadBuffer = 8192;

locale_t utf8_locale() {
  // Made once and never freed, since threads may still be using it; if it cannot be made, the
  // scope falls back to the global locale.
  static const locale_t locale = [] {
    locale_t made = newlocale(LC_ALL_MASK, "C.UTF-8", static_cast<locale_t>(nullptr));
    return made != static_cast<locale_t>(nullptr) ? made : LC_GLOBAL_LOCALE;
  }();
  return locale;
}

int filter_code(Compression compression) {
  switch (compression) {
    case Compression::gzip: return ARCHIVE_FILTER_GZIP;
    case Compression::xz: return ARCHIVE_FILTER_XZ;
    case Compression::zstd: return ARCHIVE_FILTER_ZSTD;
    case Compression::bzip2: return ARCHIVE_FILTER_BZIP2;
  }
  return ARCHIVE_FILTER_NONE;
}

}  // namespace

// uselocale acts on the calling thread alone, so a scope must end on the thread that began it, and
// nested scopes in reverse order.
Utf8NamesScope::Utf8NamesScope() : previous_(uselocale(utf8_locale())) {}
Utf8NamesScope::~Utf8NamesScope() { uselocale(previous_); }

std::optional<ArchiveSource> open_archive_source(std::string_view path) {
  if (const auto parts = parse_archive_location(path)) {
    auto bytes = read_archive_entry(parts->archive, parts->inner);
    if (!bytes) return std::nullopt;
    return ArchiveSource{.file = {}, .bytes = std::make_shared<const std::string>(std::move(*bytes))};
  }
  // A path with a null byte would be cut short by c_str() and name a different file.
  if (path.empty() || path.find('\0') != std::string_view::npos) return std::nullopt;
  std::string file(path);
  // Opened just to learn whether it can be read; later readers open the file again by name.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return ArchiveSource{.file = std::move(file), .bytes = nullptr};
}

std::string archive_source_head(const ArchiveSource& source, std::size_t limit) {
  if (source.bytes) return source.bytes->substr(0, limit);
  std::string head(limit, '\0');
  const int fd = ::open(source.file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::size_t filled = 0;
  // One read may return fewer bytes than asked for, so it repeats until the limit, the end of the
  // file or an error; what arrived is kept.
  while (filled < limit) {
    const ssize_t n = ::read(fd, head.data() + filled, limit - filled);
    if (n <= 0) break;
    filled += static_cast<std::size_t>(n);
  }
  ::close(fd);
  head.resize(filled);
  return head;
}

ArchiveHandle open_archive_reader(const ArchiveKind& kind, const ArchiveSource& source,
                                  const std::optional<std::string>& password) {
  ArchiveHandle reader(archive_read_new());
  if (!reader) return nullptr;
  archive* a = reader.get();
  switch (kind.tag) {
    case ArchiveKindTag::zip_family: archive_read_support_format_zip_seekable(a); break;
    case ArchiveKindTag::seven_zip: archive_read_support_format_7zip(a); break;
    case ArchiveKindTag::tar: archive_read_support_format_tar(a); break;
    case ArchiveKindTag::compressed_tar:
      archive_read_support_format_tar(a);
      // Even a warning counts as failure here.
      if (archive_read_append_filter(a, filter_code(kind.compression)) != ARCHIVE_OK) return nullptr;
      break;
    case ArchiveKindTag::single_file:
      archive_read_support_format_raw(a);
      if (archive_read_append_filter(a, filter_code(kind.compression)) != ARCHIVE_OK) return nullptr;
      break;
  }
  // libarchive refuses an empty passphrase, so an empty password is treated as none.
  if (password && !password->empty() && archive_read_add_passphrase(a, password->c_str()) != ARCHIVE_OK) return nullptr;
  // libarchive reads the memory in place without copying it, so the source's bytes must outlive
  // the reader.
  const int opened = source.bytes ? archive_read_open_memory(a, source.bytes->data(), source.bytes->size())
                                  : archive_read_open_filename(a, source.file.c_str(), kFileReadBuffer);
  if (opened != ARCHIVE_OK) return nullptr;
  return reader;
}

}  // namespace quorin::fs
