#pragma once

// The programs the system associates with a file type, asked once per
// extension key per process and kept in a bounded cache.

#include <cstddef>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/desktop/desktop_apps.h"

namespace quorin::ui {

// One offered program.
struct OpenWithApp {
  std::string name;
  std::string path;  // its desktop entry file
  std::string icon;  // the entry's icon name or picture path; empty for none
  bool is_default = false;
  bool operator==(const OpenWithApp&) const = default;
};

// The extension key shared by every target: "." and the extension in lower
// case, "" when they have none; none when two targets differ.
std::optional<std::string> open_with_source_of(const std::vector<std::string>& targets);

// A program's display name from its path when it has none of its own: the
// last component without the text from its last "." on (the whole component
// when it has no "." or only a leading one); "" without a last component.
std::string app_name_from_path(std::string_view path);

// The path with surrounding double quotes trimmed, as paths are compared.
std::string_view unquoted_path(std::string_view path);

// The lists of at most 64 extension keys; adding a 65th empties it first.
class OpenWithCache {
 public:
  static constexpr std::size_t kCapacity = 64;
  std::optional<std::vector<OpenWithApp>> find(std::string_view key) const;
  void store(std::string key, std::vector<OpenWithApp> apps);
  std::size_t size() const;

 private:
  mutable std::mutex mutex_;
  std::vector<std::pair<std::string, std::vector<OpenWithApp>>> entries_;
};

// The process-wide cache.
OpenWithCache& open_with_cache();

// The associated programs of an extension key, from the cache or asked of
// `source` and then cached. A key whose extension is not 1 to 32 ASCII
// letters, digits, '+', '-' or '_' gives none. Of the source's list the
// first 32 count, each path once in first-seen order (a later duplicate that
// is the default replaces it); the default program comes first when the
// list did not hold it.
std::vector<OpenWithApp> associated_apps(std::string_view key, const platform::DesktopAppsSource& source,
                                         OpenWithCache& cache = open_with_cache());

}  // namespace quorin::ui
