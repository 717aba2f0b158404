#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "base/utf8.h"

namespace quorin::platform {
struct MountEntry;
}

namespace quorin::fs {

// Which icon is drawn for an item. Most files share the icon of their
// extension and folders the generic folder icon; only volume roots and
// sidebar places get an icon of their own path.
struct IconKey {
  enum class Kind : std::uint8_t {
    Folder = 0,     // the generic folder icon
    Extension = 1,  // ext/ext_length: the extension, first 16 bytes, A-Z lower-cased
    Path = 2,       // id: a path in the path icon table
    Shortcut = 3,   // id: a ".lnk" file in the per-file icon table
    Program = 4,    // id: an ".exe" file in the per-file icon table
    OwnIcon = 5,    // id: a further file with an icon of its own
    Application = 6,  // id: a program's icon in the program-icon table (Open With rows)
  };
  static constexpr std::size_t kMaxExtension = 16;

  Kind kind = Kind::Folder;
  std::array<std::uint8_t, kMaxExtension> ext{};
  std::uint8_t ext_length = 0;
  std::uint16_t id = 0;

  static IconKey folder() { return IconKey{}; }
  static IconKey extension(std::string_view ext);
  static IconKey with_id(Kind kind, std::uint16_t id) {
    IconKey key;
    key.kind = kind;
    key.id = id;
    return key;
  }

  // The key's bytes as text; empty when the cut at 16 bytes split a
  // character (nothing can be looked up under half a character).
  std::string_view extension_text() const {
    const std::string_view bytes(reinterpret_cast<const char*>(ext.data()), ext_length);
    return base::is_valid_utf8(bytes) ? bytes : std::string_view();
  }
  bool operator==(const IconKey&) const = default;
};

struct IconKeyHash {
  std::size_t operator()(const IconKey& key) const noexcept;
};

// Paths that have an icon of their own, numbered in order of first use.
// Holds at most 65,535 paths (ids 0-65,534); a full table gives no new ids.
class PathIconTable {
 public:
  static constexpr std::size_t kCapacity = 65535;
  explicit PathIconTable(std::size_t capacity = kCapacity) : capacity_(capacity) {}

  std::optional<std::uint16_t> intern(std::string_view path);
  std::optional<std::string> path_of(std::uint16_t id) const;

 private:
  mutable std::mutex mutex_;
  std::size_t capacity_;
  std::vector<std::string> paths_;
  std::map<std::string, std::uint16_t, std::less<>> ids_;
};

// Files with an icon of their own (shortcuts and programs), filled by the
// renderer when it has rendered such an icon.
class FileIconTable {
 public:
  void set(std::string path, std::uint16_t id);
  std::optional<std::uint16_t> find(std::string_view path) const;

 private:
  mutable std::mutex mutex_;
  std::map<std::string, std::uint16_t, std::less<>> ids_;
};

// The process-wide tables.
PathIconTable& path_icon_table();
FileIconTable& file_icon_table();

std::optional<std::uint16_t> intern_icon_path(std::string_view path);

// The key for a listed item. A volume root (one of `volume_roots`) gets its
// own path key, other folders the folder key; a file gets its extension key,
// or its own icon's key when it is a ".lnk" or ".exe" the per-file table knows.
IconKey file_icon_key(std::string_view path, bool is_folder, std::span<const std::string> volume_roots,
                      PathIconTable& paths = path_icon_table(), const FileIconTable& files = file_icon_table());
// The same against the current volume roots.
IconKey file_icon_key(std::string_view path, bool is_folder);

// A network share: the UNC form or a path on a network volume.
bool is_share_path(std::string_view path);
// The same against a mount table the caller read once for many paths.
bool is_share_path(std::string_view path, std::span<const platform::MountEntry> mounts);

// The key of a sidebar row's path: the folder key for a network share (no
// per-share lookups that could hang), else the path's own key; none when the
// path table is full.
std::optional<IconKey> path_icon_key(std::string_view path, PathIconTable& paths = path_icon_table());

// The atlas entry of a key; a per-file key without an entry of its own falls
// back to the "lnk" (shortcut) or "exe" (program and other) extension entry.
std::optional<std::uint32_t> icon_id_for_key(const std::unordered_map<IconKey, std::uint32_t, IconKeyHash>& entries,
                                             const IconKey& key);

}  // namespace quorin::fs
