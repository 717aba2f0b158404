/*
 * Tells from a path's text alone whether and how a file can be read as an archive; nothing on disk
 * is opened. archive_kind looks up the last component's extension among fixed names, and
 * is_archive_path adds a limit on nesting. is_rar_path is a separate test, since RAR has no
 * ArchiveKind.
 */
#include "fs/archives/archive_kind.h"

#include <array>
#include <string>
#include <utility>

#include "base/utf8.h"

namespace quorin::fs {
namespace {

std::string_view after_last_slash(std::string_view path) {
  const std::size_t slash = path.find_last_of('/');
  return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

std::string ascii_lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

// Only `a` is lower-cased; `b` must already be in lower case.
bool iequals(std::string_view a, std::string_view b) { return ascii_lower(a) == b; }

}  // namespace

std::optional<ArchiveKind> archive_kind(std::string_view path) {
  const std::string_view raw = after_last_slash(path);
  if (raw.empty() || !base::is_valid_utf8(raw)) return std::nullopt;
  const std::string name = ascii_lower(raw);
  const std::size_t dot = name.find_last_of('.');
  // "a.ZIP" gives "zip"; "a." gives an empty extension and so no kind.
  const std::string_view ext = dot == std::string::npos ? std::string_view(name) : std::string_view(name).substr(dot + 1);
  if (ext.empty()) return std::nullopt;
  using K = ArchiveKindTag;
  if (ext == "zip" || ext == "jar" || ext == "apk") return ArchiveKind{K::zip_family, Compression::gzip};
  if (ext == "7z") return ArchiveKind{K::seven_zip, Compression::gzip};
  if (ext == "tar") return ArchiveKind{K::tar, Compression::gzip};
  static constexpr std::array<std::pair<std::string_view, Compression>, 5> kTarShort = {{
      {"tgz", Compression::gzip},
      {"txz", Compression::xz},
      {"tzst", Compression::zstd},
      {"tbz", Compression::bzip2},
      {"tbz2", Compression::bzip2},
  }};
  for (const auto& [short_ext, compression] : kTarShort) {
    if (ext == short_ext) return ArchiveKind{K::compressed_tar, compression};
  }
  static constexpr std::array<std::pair<std::string_view, Compression>, 4> kSingle = {{
      {"gz", Compression::gzip},
      {"xz", Compression::xz},
      {"zst", Compression::zstd},
      {"bz2", Compression::bzip2},
  }};
  for (const auto& [single_ext, compression] : kSingle) {
    if (ext != single_ext) continue;
    // "a.tar.gz" is a compressed tar and "a.gz" a single file. The suffix begins with a dot, so a
    // file named just "tar.gz" is a single file too.
    const std::string double_suffix = ".tar." + std::string(single_ext);
    return ArchiveKind{name.ends_with(double_suffix) ? K::compressed_tar : K::single_file, compression};
  }
  return std::nullopt;
}

bool is_archive_path(std::string_view path) {
  if (base::is_valid_utf8(path)) {
    static constexpr std::string_view kMarker = "\x01" "ar:";
    std::size_t markers = 0;
    // Each marker stands for one step into an archive. The literal is written in two parts because
    // the "a" would otherwise be read as another digit of the hexadecimal escape.
    for (std::size_t at = path.find(kMarker); at != std::string_view::npos; at = path.find(kMarker, at + 1)) {
      ++markers;
    }
    if (markers > 1) return false;
  }
  return archive_kind(path).has_value();
}

bool is_rar_path(std::string_view path) {
  const std::string_view name = after_last_slash(path);
  if (name == "..") return false;
  const std::size_t dot = name.find_last_of('.');
  // A leading dot alone makes no extension here: ".rar" is refused, whereas archive_kind takes
  // ".zip" as a zip archive.
  if (dot == std::string_view::npos || dot == 0) return false;
  return iequals(name.substr(dot + 1), "rar");
}

}  // namespace quorin::fs
