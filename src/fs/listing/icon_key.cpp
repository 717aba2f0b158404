/*
 * Turns item paths into small icon keys, and keys into atlas entries. Listed items go through
 * file_icon_key and sidebar paths through path_icon_key; both can number a path in the path table,
 * while ids for shortcuts and programs are only found once they have been set in the file table.
 * icon_id_for_key then looks the key up in the caller's map. Each table guards its state with its
 * own mutex, so lookups return copies rather than references.
 */
#include "fs/listing/icon_key.h"

#include <algorithm>

#include "base/text.h"
#include "base/utf8.h"
#include "fs/locations/path_utils.h"
#include "fs/locations/volume_kind.h"
#include "fs/locations/volume_roots.h"
#include "fs/locations/location.h"

namespace quorin::fs {

namespace {

// The extension as the icon keys read it: none for a path that is not UTF-8.
std::string_view icon_extension(std::string_view path) {
  // The whole path is checked, so an invalid byte in a parent folder's name also drops the
  // extension.
  if (!base::is_valid_utf8(path)) return {};
  return path_extension(path).value_or(std::string_view{});
}

}  // namespace

IconKey IconKey::extension(std::string_view text) {
  IconKey key;
  key.kind = Kind::Extension;
  const std::size_t n = std::min(text.size(), kMaxExtension);
  // "JPEG" becomes "jpeg" with length 4. The unused bytes stay zero, which the defaulted equality
  // and the hash rely on, as both read the full array.
  for (std::size_t i = 0; i < n; ++i) {
    const char c = text[i];
    key.ext[i] = static_cast<std::uint8_t>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  }
  key.ext_length = static_cast<std::uint8_t>(n);
  return key;
}

// Every field that equality compares is mixed in, the id one byte at a time, low byte first.
std::size_t IconKeyHash::operator()(const IconKey& key) const noexcept {
  // FNV-1a over the key's bytes.
  std::uint64_t h = 0xcbf29ce484222325ULL;
  auto mix = [&h](std::uint8_t b) {
    h ^= b;
    h *= 0x100000001b3ULL;
  };
  mix(static_cast<std::uint8_t>(key.kind));
  for (std::uint8_t b : key.ext) mix(b);
  mix(key.ext_length);
  mix(static_cast<std::uint8_t>(key.id));
  mix(static_cast<std::uint8_t>(key.id >> 8));
  return static_cast<std::size_t>(h);
}

std::optional<std::uint16_t> PathIconTable::intern(std::string_view path) {
  std::lock_guard lock(mutex_);
  if (const auto it = ids_.find(path); it != ids_.end()) return it->second;
  // Known paths are answered before this check, so a full table still returns the ids it has given
  // out. An id is the path's index in paths_, which is why entries are never removed or reordered.
  if (paths_.size() >= capacity_) return std::nullopt;
  const auto id = static_cast<std::uint16_t>(paths_.size());
  paths_.emplace_back(path);
  ids_.emplace(std::string(path), id);
  return id;
}

std::optional<std::string> PathIconTable::path_of(std::uint16_t id) const {
  std::lock_guard lock(mutex_);
  if (id >= paths_.size()) return std::nullopt;
  return paths_[id];
}

void FileIconTable::set(std::string path, std::uint16_t id) {
  std::lock_guard lock(mutex_);
  // Setting a path again replaces its id.
  ids_.insert_or_assign(std::move(path), id);
}

std::optional<std::uint16_t> FileIconTable::find(std::string_view path) const {
  std::lock_guard lock(mutex_);
  if (const auto it = ids_.find(path); it != ids_.end()) return it->second;
  return std::nullopt;
}

PathIconTable& path_icon_table() {
  static PathIconTable table;
  return table;
}

FileIconTable& file_icon_table() {
  static FileIconTable table;
  return table;
}

std::optional<std::uint16_t> intern_icon_path(std::string_view path) { return path_icon_table().intern(path); }

IconKey file_icon_key(std::string_view path, bool is_folder, std::span<const std::string> volume_roots,
                      PathIconTable& paths, const FileIconTable& files) {
  if (is_folder) {
    const bool root = path == "/" || is_device_root_location(path) ||
                      std::find(volume_roots.begin(), volume_roots.end(), path) != volume_roots.end();
    if (root) {
      // When the path table is full, a root falls through to the generic folder key instead of
      // failing.
      if (const auto id = paths.intern(path)) return IconKey::with_id(IconKey::Kind::Path, *id);
    }
    return IconKey::folder();
  }
  IconKey key = IconKey::extension(icon_extension(path));
  const std::string_view ext = key.extension_text();
  // The key's text is already lower-cased, so "SETUP.EXE" qualifies too, but the table lookup uses
  // the path exactly as given.
  if (ext == "lnk" || ext == "exe") {
    if (const auto id = files.find(path)) {
      return IconKey::with_id(ext == "lnk" ? IconKey::Kind::Shortcut : IconKey::Kind::Program, *id);
    }
  }
  return key;
}

IconKey file_icon_key(std::string_view path, bool is_folder) {
  // Files never consult the volume roots, so the list is only fetched for folders.
  if (!is_folder) return file_icon_key(path, false, {});
  const auto roots = list_volume_roots();
  return file_icon_key(path, true, roots);
}

bool is_share_path(std::string_view path) {
  return is_unc_path(path) || volume_kind_cached(path) == VolumeKind::Network;
}

bool is_share_path(std::string_view path, std::span<const platform::MountEntry> mounts) {
  // Keyed (drive-letter and volume) paths never start with "/", so the
  // table alone decides them as the process-wide one does: not a share.
  return is_unc_path(path) || volume_kind_in(path, mounts) == VolumeKind::Network;
}

std::optional<IconKey> path_icon_key(std::string_view path, PathIconTable& paths) {
  // Tested before interning, so shares take up no ids in the table.
  if (is_share_path(path)) return IconKey::folder();
  const auto id = paths.intern(path);
  if (!id) return std::nullopt;
  return IconKey::with_id(IconKey::Kind::Path, *id);
}

std::optional<std::uint32_t> icon_id_for_key(const std::unordered_map<IconKey, std::uint32_t, IconKeyHash>& entries,
                                             const IconKey& key) {
  // The fallback recurses at most once: it asks for an extension key, and a missing extension
  // entry ends in the default case with no result.
  if (const auto it = entries.find(key); it != entries.end()) return it->second;
  switch (key.kind) {
    case IconKey::Kind::Shortcut: return icon_id_for_key(entries, IconKey::extension("lnk"));
    case IconKey::Kind::Program:
    case IconKey::Kind::OwnIcon: return icon_id_for_key(entries, IconKey::extension("exe"));
    default: return std::nullopt;
  }
}

}  // namespace quorin::fs
