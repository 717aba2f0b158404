/*
 * Builds, parses and classifies the texts that name locations. A virtual location is a prefix
 * starting with 0x01, followed for some kinds by a number or by parts joined with 0x02. Parsers
 * first pass through rest_after, which checks the prefix and the encoding, and the yes-or-no tests
 * for kinds with parts simply ask the parser. An archive part may itself be an archive location,
 * so the archive operations peel such texts layer by layer. Prefixes, builders and parsers have to
 * change together.
 */
#include "fs/locations/location.h"

#include <fmt/format.h>

#include "base/utf8.h"
#include "fs/devices/portable_devices.h"

namespace quorin::fs {
namespace {

constexpr std::string_view kWelcome = "\x01welcome";
constexpr std::string_view kPreview = "\x01pv";
constexpr std::string_view kTerminal = "\x01term";
constexpr std::string_view kTrash = "\x01trash";
constexpr std::string_view kTrashItemPrefix = "\x01trash:";
constexpr std::string_view kSidePrefix = "\x01side:";
constexpr std::string_view kTagPrefix = "\x01tag:";
// The literal is split because a hex escape takes every hex digit that follows: in one piece, the
// "de" of "dev" would be read as part of the escape. The "a" of the archive prefix has the same
// problem.
constexpr std::string_view kDevicePrefix = "\x01" "dev:";
constexpr std::string_view kArchivePrefix = "\x01" "ar:";

// The rest after `prefix` when the text is valid UTF-8 and starts with it.
std::optional<std::string_view> rest_after(std::string_view location, std::string_view prefix) {
  // The whole text is checked, not just the prefix, so the parts a parser cuts out at the ASCII
  // separator are valid UTF-8 too.
  if (!location.starts_with(prefix) || !base::is_valid_utf8(location)) return std::nullopt;
  return location.substr(prefix.size());
}

// Decimal without sign, a leading "+" allowed, at most `max`.
std::optional<std::uint64_t> parse_decimal(std::string_view text, std::uint64_t max) {
  // One sign is dropped: "+7" gives 7, while "++7" fails at the second "+".
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
    // Checking after every digit stops the value long before 64 bits could overflow, as callers
    // pass at most UINT32_MAX. With a maximum of 255, "256" goes 2, 25, 256 and is refused at the
    // last digit.
    if (value > max) return std::nullopt;
  }
  return value;
}

// Compares whole components, so "a/../b" is caught while "a..b" and "..." are not.
bool has_dot_dot_component(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool holds_any(std::string_view text, std::string_view bytes) {
  return text.find_first_of(bytes) != std::string_view::npos;
}

// The length is given because the text starts with NUL; without it the view would end there and be
// empty.
constexpr std::string_view kSplitBytes{"\0\x01\x02", 3};

// Unlike an archive's inner path, a Trash part may start with "/".
bool is_safe_trash_part(std::string_view part) {
  return !holds_any(part, kSplitBytes) && !has_dot_dot_component(part);
}

std::string_view last_part(std::string_view inner) {
  const std::size_t slash = inner.rfind('/');
  return slash == std::string_view::npos ? inner : inner.substr(slash + 1);
}

// The folder holding a file, for an absolute path; none for "/" and for a
// path without any "/".
std::optional<std::string> parent_folder(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos || path == "/") return std::nullopt;
  // "/a" lies in "/"; cutting at the slash would give the empty text, which means This PC.
  if (slash == 0) return std::string("/");
  return std::string(path.substr(0, slash));
}

}  // namespace

LocationKind location_kind(std::string_view location) {
  if (location.empty()) return LocationKind::ThisPc;
  // Every other kind starts with the virtual mark: a plain path is told
  // apart by its first byte, without trying each prefix.
  if (!is_virtual_location(location)) return LocationKind::Path;
  if (is_welcome_location(location)) return LocationKind::Welcome;
  if (is_preview_location(location)) return LocationKind::Preview;
  if (is_terminal_location(location)) return LocationKind::Terminal;
  if (is_sidebar_section_location(location)) return LocationKind::SidebarSection;
  if (is_tag_location(location)) return LocationKind::Tag;
  if (is_trash_location(location)) return LocationKind::Trash;
  if (is_device_location(location)) return LocationKind::Device;
  if (is_archive_location(location)) return LocationKind::Archive;
  // Trash items end here, and so does marked text that no test accepted, such as a tag whose
  // number is not decimal. Path therefore does not promise a path on disk.
  return LocationKind::Path;
}

Location welcome_location() { return Location(kWelcome); }
Location preview_location() { return Location(kPreview); }
Location terminal_location() { return Location(kTerminal); }
Location trash_location() { return Location(kTrash); }
Location tag_location(std::uint32_t tag_id) { return fmt::format("{}{}", kTagPrefix, tag_id); }
// fmt prints an 8-bit unsigned value as a number, not as a character, so slot 7 ends in "7" and
// parses back.
Location sidebar_section_location(std::uint8_t slot) { return fmt::format("{}{}", kSidePrefix, slot); }

// The id must be non-empty and free of 0x02 to come back unchanged, because the parser splits at
// the first separator. The inner path may hold further separators.
Location device_location(std::string_view device_id, std::string_view inner) {
  return fmt::format("{}{}{}{}", kDevicePrefix, device_id, kLocationSeparator, inner);
}

bool is_safe_archive_inner_path(std::string_view inner) {
  return !holds_any(inner, kSplitBytes) && !inner.starts_with('/') && !has_dot_dot_component(inner);
}

namespace {

// The archive part the parser takes back: not empty, no NUL.
bool is_safe_archive_part(std::string_view archive) {
  // 0x01 and 0x02 are allowed here because a nested archive part contains both.
  return !archive.empty() && archive.find('\0') == std::string_view::npos;
}

}  // namespace

std::optional<Location> archive_location(std::string_view archive, std::string_view inner) {
  // Every location text is UTF-8; replacing bytes here would name another
  // file, so parts that are not are refused like the parser refuses them.
  if (!is_safe_archive_part(archive) || !is_safe_archive_inner_path(inner) || !base::is_valid_utf8(archive) ||
      !base::is_valid_utf8(inner)) {
    return std::nullopt;
  }
  return fmt::format("{}{}{}{}", kArchivePrefix, archive, kLocationSeparator, inner);
}

// An empty origin stands for one that was not recorded; the parser turns it back into none.
std::optional<Location> trash_item_location(std::string_view origin, std::string_view item) {
  if (!is_safe_trash_part(origin) || !is_safe_trash_part(item)) return std::nullopt;
  return fmt::format("{}{}{}{}", kTrashItemPrefix, origin, kLocationSeparator, item);
}

bool is_welcome_location(std::string_view location) { return location == kWelcome; }
bool is_preview_location(std::string_view location) { return location == kPreview; }
bool is_terminal_location(std::string_view location) { return location == kTerminal; }
bool is_trash_location(std::string_view location) { return location == kTrash; }

std::optional<std::uint32_t> parse_tag_location(std::string_view location) {
  const auto rest = rest_after(location, kTagPrefix);
  if (!rest) return std::nullopt;
  // The upper bound makes the narrowing cast below lossless.
  const auto value = parse_decimal(*rest, UINT32_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::uint32_t>(*value);
}

bool is_tag_location(std::string_view location) { return parse_tag_location(location).has_value(); }

std::optional<std::uint8_t> parse_sidebar_section_location(std::string_view location) {
  const auto rest = rest_after(location, kSidePrefix);
  if (!rest) return std::nullopt;
  const auto value = parse_decimal(*rest, UINT8_MAX);
  if (!value) return std::nullopt;
  return static_cast<std::uint8_t>(*value);
}

bool is_sidebar_section_location(std::string_view location) {
  return parse_sidebar_section_location(location).has_value();
}

std::optional<TrashItemParts> parse_trash_item_location(std::string_view location) {
  const auto rest = rest_after(location, kTrashItemPrefix);
  if (!rest) return std::nullopt;
  const std::size_t sep = rest->find(kLocationSeparator);
  if (sep == std::string_view::npos) return std::nullopt;
  const std::string_view origin = rest->substr(0, sep);
  const std::string_view item = rest->substr(sep + 1);
  // A second 0x02 would land in the item and be refused here, so an accepted text has exactly one
  // separator.
  if (item.empty() || !is_safe_trash_part(origin) || !is_safe_trash_part(item)) return std::nullopt;
  TrashItemParts parts{.origin = std::nullopt, .item = std::string(item)};
  if (!origin.empty()) parts.origin = std::string(origin);
  return parts;
}

bool is_trash_item_location(std::string_view location) { return parse_trash_item_location(location).has_value(); }

std::optional<DeviceParts> parse_device_location(std::string_view location) {
  const auto rest = rest_after(location, kDevicePrefix);
  if (!rest) return std::nullopt;
  const std::size_t sep = rest->find(kLocationSeparator);
  // A separator at position 0 means an empty id.
  if (sep == std::string_view::npos || sep == 0) return std::nullopt;
  return DeviceParts{.device_id = std::string(rest->substr(0, sep)), .inner = std::string(rest->substr(sep + 1))};
}

bool is_device_location(std::string_view location) { return parse_device_location(location).has_value(); }

bool is_device_root_location(std::string_view location) {
  const auto parts = parse_device_location(location);
  return parts && parts->inner.empty();
}

std::optional<ArchiveParts> parse_archive_location(std::string_view location) {
  const auto rest = rest_after(location, kArchivePrefix);
  if (!rest) return std::nullopt;
  // The inner path may not hold 0x02, so the last separator is the outer one. With "|" for 0x02
  // and "ar:" for the prefix, "ar:ar:/a.zip|b.zip|c" splits into the archive "ar:/a.zip|b.zip" and
  // the inner path "c".
  const std::size_t sep = rest->rfind(kLocationSeparator);
  if (sep == std::string_view::npos) return std::nullopt;
  const std::string_view archive = rest->substr(0, sep);
  const std::string_view inner = rest->substr(sep + 1);
  if (!is_safe_archive_part(archive) || !is_safe_archive_inner_path(inner)) return std::nullopt;
  return ArchiveParts{.archive = std::string(archive), .inner = std::string(inner)};
}

bool is_archive_location(std::string_view location) { return parse_archive_location(location).has_value(); }

// Looks at the first byte only, so malformed marked text counts as virtual even though
// location_kind calls it a path.
bool is_virtual_location(std::string_view location) { return !location.empty() && location.front() == kVirtualMark; }

bool is_real_location(std::string_view location) { return !location.empty() && !is_virtual_location(location); }

bool is_absolute_real_path(std::string_view location) {
  return !location.empty() && location.front() == '/' && !is_virtual_location(location);
}

// Also true for Trash items, which location_kind reports as paths; is_real_location excludes them.
bool is_plain_fs_path(std::string_view location) { return location_kind(location) == LocationKind::Path; }

bool is_unc_path(std::string_view path) { return path.starts_with("\\\\") && !path.starts_with("\\\\?\\"); }

std::optional<Location> archive_location_parent(std::string_view location) {
  const auto parts = parse_archive_location(location);
  if (!parts) return std::nullopt;
  if (!parts->inner.empty()) {
    const std::size_t slash = parts->inner.rfind('/');
    // "a/b/c" becomes "a/b", and "a" becomes the empty path, the archive's root. The view points
    // into parts, which outlives the call that copies it.
    const std::string_view up =
        slash == std::string::npos ? std::string_view{} : std::string_view(parts->inner).substr(0, slash);
    return archive_location(parts->archive, up);
  }
  // The root of a nested archive and the entry holding that archive are one step, so going up from
  // b.zip at "d/b.zip" inside a.zip leads to "d". Each recursion gets a shorter text, so it ends.
  if (is_archive_location(parts->archive)) return archive_location_parent(parts->archive);
  return parent_folder(parts->archive);
}

std::optional<std::string> archive_file_path(std::string_view location) {
  auto parts = parse_archive_location(location);
  if (!parts) return std::nullopt;
  // Each pass of the loop below removes one layer. The parser returns owned strings, so
  // overwriting the text that was just parsed leaves no view dangling.
  std::string archive = std::move(parts->archive);
  while (auto inner = parse_archive_location(archive)) archive = std::move(inner->archive);
  return archive;
}

std::optional<std::string> archive_location_title(std::string_view location) {
  const auto parts = parse_archive_location(location);
  if (!parts) return std::nullopt;
  if (!parts->inner.empty()) return std::string(last_part(parts->inner));
  // The root of a nested archive takes the name of its own file: b.zip inside a.zip is titled
  // "b.zip", not "a.zip".
  if (is_archive_location(parts->archive)) return archive_location_title(parts->archive);
  return file_name_of(parts->archive);
}

std::optional<std::string> device_location_title(std::string_view location) {
  const auto parts = parse_device_location(location);
  if (!parts) return std::nullopt;
  if (!parts->inner.empty()) return std::string(last_part(parts->inner));
  if (auto name = device_display_name(parts->device_id)) return name;
  // The parser refuses an empty id, so this fallback is never blank.
  return parts->device_id;
}

std::string file_name_of(std::string_view path) {
  std::string_view rest = path;
  // Trailing separators and "." components do not name anything.
  for (;;) {
    while (rest.size() > 1 && rest.back() == '/') rest.remove_suffix(1);
    // Removing "/." can expose another separator, hence the outer loop: "/a/b/./" shrinks to
    // "/a/b/.", then "/a/b", and gives "b".
    if (rest.ends_with("/.")) {
      rest.remove_suffix(2);
    } else {
      break;
    }
  }
  const std::string_view last = last_part(rest);
  // The original path is returned, not the shortened one: "/." has shrunk to nothing by now but
  // still shows as "/.".
  if (last.empty() || last == "." || last == "..") return base::utf8_lossy(path);
  return base::utf8_lossy(last);
}

}  // namespace quorin::fs
