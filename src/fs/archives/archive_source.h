#pragma once

#include <archive.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "fs/archives/archive_kind.h"

namespace quorin::fs {

// Seekable bytes of an archive: a file on disk, or, for an archive that lies
// inside another archive, its whole entry read into memory (32 MiB at most).
struct ArchiveSource {
  std::string file;
  std::shared_ptr<const std::string> bytes;
};

// None when the file cannot be opened or the inner entry cannot be read.
std::optional<ArchiveSource> open_archive_source(std::string_view path);

// The first `limit` bytes of the source (fewer when it is shorter).
std::string archive_source_head(const ArchiveSource& source, std::size_t limit);

struct ArchiveCloser {
  void operator()(archive* a) const { archive_read_free(a); }
};
using ArchiveHandle = std::unique_ptr<archive, ArchiveCloser>;

// A reader of the kind's format over the source, with the password offered
// for encrypted entries. The compressed kinds are read only through their
// own decoder. Null when it cannot be opened.
ArchiveHandle open_archive_reader(const ArchiveKind& kind, const ArchiveSource& source,
                                  const std::optional<std::string>& password);

// While alive, the calling thread runs in a UTF-8 locale, so the readers
// hand names stored as UTF-8 (zip's flag, tar's pax records, 7z's UTF-16)
// over as UTF-8 and other names as the raw bytes they are.
class Utf8NamesScope {
 public:
  Utf8NamesScope();
  ~Utf8NamesScope();
  Utf8NamesScope(const Utf8NamesScope&) = delete;
  Utf8NamesScope& operator=(const Utf8NamesScope&) = delete;

 private:
  locale_t previous_ = nullptr;
};

}  // namespace quorin::fs
