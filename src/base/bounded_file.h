#pragma once

// The one way the program reads a whole file that someone else could have
// put in place: its stores and language files, desktop entries, plug-in
// manifests, theme and settings files, tag sources. Such a file may be a
// named pipe with no writer, a link to /dev/zero or a file of many
// gigabytes; none of these may hold or exhaust the program.

#include <cstdint>
#include <expected>
#include <filesystem>
#include <string>
#include <string_view>

namespace quorin::base {

// What is being read; each kind has the most bytes it may hold, far above
// any real file of its kind.
enum class FileKind : std::uint8_t {
  Store,           // a store of the data folder (activity and folder statistics grow): 64 MiB
  LanguageFile,    // a language file of the "locales" folder: 4 MiB
  DesktopEntry,    // a .desktop file: 1 MiB
  AppAssociations, // mimeapps.list and mimeinfo.cache: 4 MiB
  MimeDatabase,    // shared-mime-info's globs2, subclasses, aliases and icon lists: 16 MiB
  PluginManifest,  // a plug-in's plugin.toml: 1 MiB
  ThemeIndex,      // an icon theme's index.theme: 4 MiB
  IconPicture,     // a PNG or SVG icon of a theme or a desktop entry: 16 MiB
  DesktopSettings, // GTK's settings.ini and user-dirs.dirs: 1 MiB
  TrashRecord,     // a .trashinfo record: 64 KiB
  TagSource,       // a .DS_Store: 64 MiB
  Workbook,        // a spreadsheet handed to its reader: 64 MiB
  PipelineCache,   // the GPU's pipeline cache: 64 MiB
  SystemFile,      // /etc/os-release and kernel attributes: 1 MiB
  Report,          // a benchmark report a run adds its timings to: 64 MiB
  DriverManifest,  // a Vulkan driver's .json manifest: 1 MiB
  VersionMarker,   // the version.txt beside an installed copy: 64 KiB
};

// The most bytes a file of `kind` may hold.
std::uint64_t file_cap(FileKind kind);

// The words for a kind in log lines ("language file").
std::string_view file_kind_name(FileKind kind);

// Whether a symbolic link in the file's own place is read through. The
// folders above it are always followed.
enum class Links : std::uint8_t { Follow, Refuse };

// Why no bytes came back.
struct ReadRefusal {
  enum class Why : std::uint8_t {
    Missing,     // nothing there (or a dangling link): not logged
    CannotOpen,  // no permission, a link where none is taken, and the like
    NotRegular,  // a named pipe, a device, a socket or a folder
    TooLarge,    // above the kind's cap, when opened or while read
    ReadFailed,  // an error while reading
  };
  Why why = Why::Missing;
  std::string reason;  // "a named pipe, not a regular file", "larger than 4 MiB", …
};

// The whole of `file`. The open never waits (a pipe with no writer, a
// device), the kind is checked on the open descriptor before anything is
// read, and no more than the kind's cap is ever read. Every refusal but a
// missing file is logged as a warning that names the file, its kind and the
// reason.
std::expected<std::string, ReadRefusal> read_bounded_file(const std::filesystem::path& file, FileKind kind,
                                                          Links links = Links::Follow);

}  // namespace quorin::base
