#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace quorin::fs {

// The decoder in front of a compressed tar or a single compressed file.
enum class Compression : std::uint8_t { gzip = 0, xz = 1, zstd = 2, bzip2 = 3 };

enum class ArchiveKindTag : std::uint8_t {
  zip_family = 0,
  seven_zip = 1,
  tar = 2,
  compressed_tar = 3,
  single_file = 4,
};

// What the program can read of a file, judged by its name alone.
struct ArchiveKind {
  ArchiveKindTag tag = ArchiveKindTag::zip_family;
  Compression compression = Compression::gzip;  // for compressed_tar and single_file
  bool operator==(const ArchiveKind&) const = default;
};

// The kind by the last component's extension (ASCII letters lower-cased;
// a name without a dot is its own extension, so a file named "zip" is a zip
// archive). None for other names, names that are not UTF-8 and RAR files.
std::optional<ArchiveKind> archive_kind(std::string_view path);

// An archive the program can read, addressed by a plain path or by a path
// inside one archive (an archive inside an archive inside an archive is
// not one).
bool is_archive_path(std::string_view path);

// A file whose name ends in ".rar" (any letter case); such archives are
// read only by an external archiver.
bool is_rar_path(std::string_view path);

}  // namespace quorin::fs
