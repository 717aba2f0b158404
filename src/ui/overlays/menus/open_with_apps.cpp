/*
 * Finds the programs associated with a file type and remembers the answers. open_with_source_of
 * derives the key from the targets, and associated_apps answers from the cache or asks the given
 * source, tidies the result and stores it. The cache locks its own mutex in each method, and the
 * source is called with no lock held.
 */
#include "ui/overlays/menus/open_with_apps.h"

#include <algorithm>

#include "base/text.h"
#include "fs/locations/path_utils.h"

namespace quorin::ui {
namespace {

constexpr std::size_t kMaxExtension = 32;
constexpr std::size_t kMaxApps = 32;

// Runs before the source is asked, so an extension that is empty, over 32 bytes, or contains a
// dot, slash or blank never reaches it.
bool usable_extension(std::string_view e) {
  if (e.empty() || e.size() > kMaxExtension) return false;
  return std::all_of(e.begin(), e.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '+' || c == '-' ||
           c == '_';
  });
}

OpenWithApp open_with_app_entry(const platform::DesktopApp& app, bool is_default) {
  OpenWithApp entry{.name = app.name, .path = app.path, .icon = app.icon, .is_default = is_default};
  if (entry.name.empty()) entry.name = app_name_from_path(app.path);
  return entry;
}

std::vector<OpenWithApp> ask_system(std::string_view key, const platform::DesktopAppsSource& source) {
  std::vector<OpenWithApp> list;
  // The key ".txt" asks for "txt"; the empty key of files without an extension fails the check
  // below and gives an empty list.
  const std::string_view extension = key.starts_with('.') ? key.substr(1) : key;
  if (!usable_extension(extension) || !source) return list;
  const platform::DesktopAppsForType found = source(extension);
  const std::string default_path =
      found.default_app ? std::string(unquoted_path(found.default_app->path)) : std::string();
  // The cap counts entries read, before duplicates are merged, so fewer than 32 may remain.
  const std::size_t n = std::min(found.apps.size(), kMaxApps);
  for (std::size_t i = 0; i < n; ++i) {
    const platform::DesktopApp& app = found.apps[i];
    const bool is_default = found.default_app && unquoted_path(app.path) == default_path;
    // Paths are compared without their quotes, so a quoted and a bare form of one path make a
    // single entry. A later duplicate of the default replaces the earlier one in place.
    const auto same = std::find_if(list.begin(), list.end(), [&](const OpenWithApp& kept) {
      return unquoted_path(kept.path) == unquoted_path(app.path);
    });
    if (same == list.end()) {
      list.push_back(open_with_app_entry(app, is_default));
    } else if (is_default) {
      *same = open_with_app_entry(app, true);
    }
  }
  const bool marked = std::any_of(list.begin(), list.end(), [](const OpenWithApp& a) { return a.is_default; });
  // A default missing from the entries read goes to the front, so the list can reach 33; one
  // already listed keeps its position.
  if (!marked && found.default_app) list.insert(list.begin(), open_with_app_entry(*found.default_app, true));
  return list;
}

}  // namespace

// "a.TXT" and "b.txt" share ".txt", and files without extensions share the empty string. Mixed
// types give nullopt, as does an empty target list.
std::optional<std::string> open_with_source_of(const std::vector<std::string>& targets) {
  std::optional<std::string> shared;
  for (const std::string& target : targets) {
    const auto ext = fs::path_extension(target);
    std::string key = ext && !ext->empty() ? "." + base::ascii_lower(*ext) : std::string();
    if (!shared) {
      shared = std::move(key);
    } else if (*shared != key) {
      return std::nullopt;
    }
  }
  return shared;
}

// "/apps/editor.desktop/" gives "editor", and "a.b.desktop" gives "a.b". A leading dot does not
// start an extension, so ".tool" stays whole, and "/" gives an empty name.
std::string app_name_from_path(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  const std::size_t slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (last.empty() || last == "/") return {};
  const std::size_t dot = last.rfind('.');
  if (dot == std::string_view::npos || dot == 0) return std::string(last);
  return std::string(last.substr(0, dot));
}

// Returns a view into the argument, whose text must outlive it.
std::string_view unquoted_path(std::string_view path) {
  while (path.starts_with('"')) path.remove_prefix(1);
  while (path.ends_with('"')) path.remove_suffix(1);
  return path;
}

std::optional<std::vector<OpenWithApp>> OpenWithCache::find(std::string_view key) const {
  std::lock_guard lock(mutex_);
  for (const auto& [k, apps] : entries_) {
    // Returns a copy, which stays valid after the lock is released even if another thread clears
    // the entries.
    if (k == key) return apps;
  }
  return std::nullopt;
}

void OpenWithCache::store(std::string key, std::vector<OpenWithApp> apps) {
  std::lock_guard lock(mutex_);
  // A full cache is emptied at once instead of evicting single entries, so dropped keys are asked
  // for again.
  if (entries_.size() >= kCapacity) entries_.clear();
  entries_.emplace_back(std::move(key), std::move(apps));
}

std::size_t OpenWithCache::size() const {
  std::lock_guard lock(mutex_);
  return entries_.size();
}

OpenWithCache& open_with_cache() {
  // One instance for the whole process, built on the first call; the language makes that
  // initialisation thread-safe.
  static OpenWithCache cache;
  return cache;
}

std::vector<OpenWithApp> associated_apps(std::string_view key, const platform::DesktopAppsSource& source,
                                         OpenWithCache& cache) {
  if (auto hit = cache.find(key)) return std::move(*hit);
  // Asked outside the cache's lock: two first openings of one key at once
  // only ask twice.
  std::vector<OpenWithApp> apps = ask_system(key, source);
  // Empty answers are stored too, so a type without programs is not asked for each time.
  cache.store(std::string(key), apps);
  return apps;
}

}  // namespace quorin::ui
