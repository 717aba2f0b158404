#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quorin::fs {

// The text naming what a tab shows: the empty text for This PC, a path, or a
// virtual location that begins with the byte 0x01. Every piece of the
// program builds, takes apart and tests locations only through this header,
// so the text forms below are the one definition of a location.
using Location = std::string;

// Virtual locations start with this byte; the two-part forms (Trash item,
// device, archive) separate their parts with kLocationSeparator.
inline constexpr char kVirtualMark = '\x01';
inline constexpr char kLocationSeparator = '\x02';

enum class LocationKind : std::uint8_t {
  ThisPc,
  Path,
  Welcome,
  Preview,
  Terminal,
  SidebarSection,
  Tag,
  Trash,
  Device,
  Archive,
};

// First match decides: empty, welcome, preview, terminal, sidebar section,
// tag, merged Trash, device, archive, else path. A Trash-item location
// classifies as a path; only the Trash-item operations recognise it.
LocationKind location_kind(std::string_view location);

// Builders.
Location welcome_location();
Location preview_location();
Location terminal_location();
Location trash_location();
Location tag_location(std::uint32_t tag_id);
Location sidebar_section_location(std::uint8_t slot);
Location device_location(std::string_view device_id, std::string_view inner);

// The parts of an archive or Trash-item location come from outside the
// program (member names of an archive, origins recorded by a Trash), so these
// builders refuse parts that would change how the location splits or where it
// leads: none for an inner path holding NUL, 0x01 or 0x02, a ".." component
// or a leading "/", for an empty archive part or one holding NUL, for
// either part when it is not valid UTF-8 (as the parsers require), and for a
// Trash origin or item path holding NUL, 0x01, 0x02 or a ".." component.
// An archive location and its parts are the same thing in two forms:
// parsing a built location gives its parts back, and building from parsed
// parts gives the text back.
std::optional<Location> archive_location(std::string_view archive, std::string_view inner);
std::optional<Location> trash_item_location(std::string_view origin, std::string_view item);

// The test that archive_location applies to an inner path: no NUL, 0x01 or
// 0x02, no ".." component and no leading "/". The empty inner path (the
// archive's root) is safe.
bool is_safe_archive_inner_path(std::string_view inner);

// Exact forms.
bool is_welcome_location(std::string_view location);
bool is_preview_location(std::string_view location);
bool is_terminal_location(std::string_view location);
bool is_trash_location(std::string_view location);

// Parsers: the text must be valid UTF-8 and begin with the kind's prefix.
// Numbers are decimal; a leading "+" is accepted, anything else that is not
// a digit, an empty number or a value out of range yields none.
std::optional<std::uint32_t> parse_tag_location(std::string_view location);
bool is_tag_location(std::string_view location);
std::optional<std::uint8_t> parse_sidebar_section_location(std::string_view location);
bool is_sidebar_section_location(std::string_view location);

struct TrashItemParts {
  std::optional<std::string> origin;  // none when the Trash records no origin
  std::string item;                    // the path inside the Trash
  bool operator==(const TrashItemParts&) const = default;
};
// Split at the first 0x02; the item must not be empty. Parts that
// trash_item_location would refuse make the text no Trash item.
std::optional<TrashItemParts> parse_trash_item_location(std::string_view location);
bool is_trash_item_location(std::string_view location);

struct DeviceParts {
  std::string device_id;
  std::string inner;
  bool operator==(const DeviceParts&) const = default;
};
// Split at the first 0x02; the id must not be empty, the inner path may be.
std::optional<DeviceParts> parse_device_location(std::string_view location);
bool is_device_location(std::string_view location);
bool is_device_root_location(std::string_view location);

struct ArchiveParts {
  std::string archive;  // an archive file's path or, nested, an archive location
  std::string inner;    // "/"-separated, empty at the archive's root
  bool operator==(const ArchiveParts&) const = default;
};
// Split at the last 0x02, so a nested archive part keeps its separators; the
// archive part must not be empty. Parts that archive_location would refuse
// (NUL in either, an unsafe inner path) make the text no archive location.
std::optional<ArchiveParts> parse_archive_location(std::string_view location);
bool is_archive_location(std::string_view location);

// Classes.
bool is_virtual_location(std::string_view location);
bool is_real_location(std::string_view location);
bool is_absolute_real_path(std::string_view location);
bool is_plain_fs_path(std::string_view location);
// Two backslashes, but not the four characters \\?\ .
bool is_unc_path(std::string_view path);

// Archive and device operations.

// One level up: the inner path cut at its last "/"; at an archive's root the
// parent of a nested archive part, else the folder holding the archive file.
// None for other locations and for an archive file without a parent.
std::optional<Location> archive_location_parent(std::string_view location);
// The archive file on disk that holds everything, nested parts followed
// inward. None for a location that is not an archive location.
std::optional<std::string> archive_file_path(std::string_view location);
inline std::optional<std::string> outermost_archive_path(std::string_view location) {
  return archive_file_path(location);
}
std::optional<std::string> archive_location_title(std::string_view location);
// A device root is titled by the device's name while it is connected, else
// by its id.
std::optional<std::string> device_location_title(std::string_view location);

// The last component of a path as text (invalid UTF-8 replaced), or the
// whole path as text when it has none.
std::string file_name_of(std::string_view path);

}  // namespace quorin::fs
