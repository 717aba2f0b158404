/*
 * Builds an in-memory index of desktop entries and mimeapps.list files and answers which programs
 * open a file type. The session's environment is first turned into folders, desktop names and
 * language keys; load reads the lists and then the entries from those folders, and the queries
 * work on the loaded data alone. Order carries the meaning throughout: earlier folders, lists,
 * languages and types win over later ones, so the vectors must keep the order they were filled in.
 */
#include "platform/desktop/desktop_app_index.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "base/bounded_file.h"
#include "base/text.h"
#include "platform/desktop/user_dirs.h"

namespace quorin::platform {

namespace {

namespace fsys = std::filesystem;

constexpr std::string_view kEntryGroup = "Desktop Entry";
// Far more entries than any system installs, and nesting deeper than any
// uses: a folder made to hold millions costs a bounded wait.
constexpr std::size_t kMostEntries = 10000;
constexpr int kDeepestFolder = 8;

// Items are trimmed and empty ones dropped, so "a; b;;" split on ';' gives "a" and "b". Callers
// may therefore read an item's first character without a check.
std::vector<std::string> split_on(std::string_view text, char sep) {
  std::vector<std::string> out;
  while (true) {
    const std::size_t at = text.find(sep);
    const std::string_view item = base::trim(text.substr(0, at));
    if (!item.empty()) out.emplace_back(item);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return out;
}

bool contains(const std::vector<std::string>& list, std::string_view item) {
  return std::find(list.begin(), list.end(), item) != list.end();
}

// An absolute path is tested as it stands; any other name is tried in each PATH folder in turn.
// PATH items that are not absolute are skipped, so the answer does not depend on the current
// folder.
bool executable_found(std::string_view program) {
  if (program.empty()) return false;
  if (program.front() == '/') return ::access(std::string(program).c_str(), X_OK) == 0;
  const char* path = std::getenv("PATH");
  for (const std::string& dir : split_on(path != nullptr ? path : "", ':')) {
    if (dir.front() != '/') continue;
    if (::access((dir + "/" + std::string(program)).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// A themed icon is named without the picture's extension.
std::string icon_of(std::string icon) {
  if (icon.empty() || icon.front() == '/') return icon;
  for (const std::string_view ext : {".png", ".svg", ".xpm"}) {
    // The size test keeps an icon named just ".png" from becoming empty.
    if (icon.size() > ext.size() && icon.ends_with(ext)) {
      icon.resize(icon.size() - ext.size());
      break;
    }
  }
  return icon;
}

// Takes the first language key the entry has a name for, then the plain Name; empty when it has
// neither.
std::string localized_name(const KeyFile& file, std::span<const std::string> languages) {
  for (const std::string& language : languages) {
    if (auto name = file.value(kEntryGroup, "Name[" + language + "]")) return unescape_value(*name);
  }
  if (auto name = file.value(kEntryGroup, "Name")) return unescape_value(*name);
  return {};
}

// The .desktop files under one "applications" folder with their ids
// ("kde/app.desktop" is "kde-app.desktop"), in id order.
std::vector<std::pair<std::string, fsys::path>> entry_files(const fsys::path& root, std::size_t room) {
  std::vector<std::pair<std::string, fsys::path>> out;
  std::error_code ec;
  fsys::recursive_directory_iterator it(root, fsys::directory_options::skip_permission_denied, ec);
  // An error ends the walk but keeps the files found so far. A missing folder fails at once and
  // gives an empty list.
  for (const fsys::recursive_directory_iterator end; !ec && it != end && out.size() < room; it.increment(ec)) {
    // Files directly in the root have depth 0, so entries are found up to eight folders down and
    // nothing below that is opened.
    if (it.depth() >= kDeepestFolder) it.disable_recursion_pending();
    const fsys::path& file = it->path();
    if (file.extension() != ".desktop") continue;
    std::string id = file.lexically_relative(root).string();
    std::replace(id.begin(), id.end(), '/', '-');
    out.emplace_back(std::move(id), file);
  }
  // Directory order is unspecified; sorting makes the order of the programs, and so the fallback
  // default, the same on each load.
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace

std::vector<std::string> locale_name_keys(std::string_view locale) {
  if (locale.empty() || locale == "C" || locale == "POSIX" || locale.starts_with("C.")) return {};
  std::string_view modifier;
  // The modifier is cut off first because it follows the encoding: "de_AT.UTF-8@euro" splits into
  // "@euro" and "de_AT.UTF-8", then loses ".UTF-8", and the part before '_' gives "de". For a
  // plain "de" the locale and the language are equal, and add keeps one of them.
  if (const std::size_t at = locale.find('@'); at != std::string_view::npos) {
    modifier = locale.substr(at);
    locale = locale.substr(0, at);
  }
  locale = locale.substr(0, locale.find('.'));
  const std::string_view language = locale.substr(0, locale.find('_'));
  std::vector<std::string> keys;
  auto add = [&keys](std::string key) {
    if (!key.empty() && !contains(keys, key)) keys.push_back(std::move(key));
  };
  if (!modifier.empty()) add(std::string(locale) + std::string(modifier));
  add(std::string(locale));
  if (!modifier.empty()) add(std::string(language) + std::string(modifier));
  add(std::string(language));
  return keys;
}

DesktopAppFolders DesktopAppFolders::for_user() {
  DesktopAppFolders folders{.data_dirs = platform::data_dirs(), .config_dirs = platform::config_dirs(), .desktops = {}, .languages = {}};
  if (const char* desktop = std::getenv("XDG_CURRENT_DESKTOP")) {
    for (const std::string& name : split_on(desktop, ':')) folders.desktops.push_back(base::ascii_lower(name));
  }
  std::string_view locale;
  // The first variable that is set and not empty decides; an empty one counts as unset.
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const char* value = std::getenv(name);
    if (value != nullptr && *value != '\0') {
      locale = value;
      break;
    }
  }
  // With a "C", "POSIX" or unset locale LANGUAGE is ignored, and the empty language list makes
  // localized_name use the plain Name.
  if (locale_name_keys(locale).empty()) return folders;
  // LANGUAGE lists the user's further choices, as gettext reads it.
  std::vector<std::string> locales;
  if (const char* list = std::getenv("LANGUAGE")) locales = split_on(list, ':');
  // The locale itself comes last, after the choices in LANGUAGE; keys that both give are kept at
  // their first place.
  locales.emplace_back(locale);
  for (const std::string& one : locales) {
    for (std::string& key : locale_name_keys(one)) {
      if (!contains(folders.languages, key)) folders.languages.push_back(std::move(key));
    }
  }
  return folders;
}

DesktopAppIndex DesktopAppIndex::load(const DesktopAppFolders& folders) {
  DesktopAppIndex index;
  auto read_list = [&index](const fsys::path& file) {
    if (auto text = base::read_bounded_file(file, base::FileKind::AppAssociations)) {
      index.lists_.push_back(KeyFile::parse(*text));
    }
  };
  // The lists in lookup order: per folder, the desktop-specific list before the
  // shared one, the user's folders before the system's.
  for (const std::string& dir : folders.config_dirs) {
    for (const std::string& desktop : folders.desktops) read_list(fsys::path(dir) / (desktop + "-mimeapps.list"));
    read_list(fsys::path(dir) / "mimeapps.list");
  }
  for (const std::string& dir : folders.data_dirs) {
    const fsys::path applications = fsys::path(dir) / "applications";
    for (const std::string& desktop : folders.desktops) read_list(applications / (desktop + "-mimeapps.list"));
    read_list(applications / "mimeapps.list");
  }

  for (const std::string& dir : folders.data_dirs) {
    // The limit is shared by all folders: each one gets the room the earlier ones left. At most
    // that many entries are added, so the subtraction cannot wrap below zero.
    for (auto& [id, file] : entry_files(fsys::path(dir) / "applications", kMostEntries - index.entries_.size())) {
      if (index.by_id_.contains(id)) continue;
      // A file that cannot be read hides nothing: the same id further on
      // still counts.
      const auto text = base::read_bounded_file(file, base::FileKind::DesktopEntry);
      if (!text) continue;
      const KeyFile entry = KeyFile::parse(*text);
      const auto type = entry.value(kEntryGroup, "Type");
      const auto exec = entry.value(kEntryGroup, "Exec");
      const auto try_exec = entry.value(kEntryGroup, "TryExec");
      Entry kept{.id = id, .app = {}, .types = {}, .hidden = false};
      // A missing Type also counts as hidden, since an empty optional differs from "Application".
      // TryExec matters only when present: it names a program that has to be found for the entry
      // to count.
      kept.hidden = entry.value(kEntryGroup, "Hidden") == "true" || type != "Application" || !exec ||
                    exec->empty() || (try_exec && !executable_found(unescape_value(*try_exec)));
      if (!kept.hidden) {
        kept.app = DesktopApp{.name = localized_name(entry, folders.languages),
                              .path = file.string(),
                              .icon = icon_of(unescape_value(entry.value(kEntryGroup, "Icon").value_or("")))};
        kept.types = split_on(entry.value(kEntryGroup, "MimeType").value_or(""), ';');
      }
      // Hidden entries are registered too, so that they block the same id in later folders. The
      // size is read before the push, which makes it the new entry's index.
      index.by_id_.emplace(id, index.entries_.size());
      index.entries_.push_back(std::move(kept));
    }
  }
  return index;
}

// Null both for an unknown id and for a hidden one. The pointer leads into entries_ and is good as
// long as the index is.
const DesktopAppIndex::Entry* DesktopAppIndex::installed(std::string_view id) const {
  const auto it = by_id_.find(id);
  if (it == by_id_.end() || entries_[it->second].hidden) return nullptr;
  return &entries_[it->second];
}

// Works in two passes. The first collects programs type by type, the lists' additions before the
// declaring entries; the second looks for a default. Entries are compared by address, so a program
// found for both a type and its parent appears once, at its first place.
DesktopAppsForType DesktopAppIndex::apps_for_types(std::span<const std::string> types) const {
  std::vector<const Entry*> found;
  auto take = [&found](const Entry* entry) {
    if (entry != nullptr && std::find(found.begin(), found.end(), entry) == found.end()) found.push_back(entry);
  };
  for (const std::string& type : types) {
    // A list's removals reach the lists after it and the entries' own
    // types; what the same list or one before it added stays.
    std::vector<std::string> removed;
    // The removed ids start empty for each type, so a program removed for the nearest type can
    // still come in through a parent type.
    for (const KeyFile& list : lists_) {
      for (const std::string& id : split_on(list.value("Added Associations", type).value_or(""), ';')) {
        if (!contains(removed, id)) take(installed(id));
      }
      for (std::string& id : split_on(list.value("Removed Associations", type).value_or(""), ';')) {
        removed.push_back(std::move(id));
      }
    }
    for (const Entry& entry : entries_) {
      if (!entry.hidden && contains(entry.types, type) && !contains(removed, entry.id)) take(&entry);
    }
  }
  DesktopAppsForType out;
  for (const Entry* entry : found) out.apps.push_back(entry->app);
  // Types form the outer loop: a default for a parent type counts only when no list names an
  // installed one for a nearer type. Ids that are not installed are passed over, so a stale first
  // choice gives way to the next id.
  for (const std::string& type : types) {
    for (const KeyFile& list : lists_) {
      for (const std::string& id : split_on(list.value("Default Applications", type).value_or(""), ';')) {
        if (const Entry* entry = installed(id)) {
          out.default_app = entry->app;
          return out;
        }
      }
    }
  }
  if (!out.apps.empty()) out.default_app = out.apps.front();
  return out;
}

std::optional<std::string> DesktopAppIndex::entry_file(std::string_view id) const {
  const Entry* entry = installed(id);
  if (entry == nullptr) return std::nullopt;
  return entry->app.path;
}

}  // namespace quorin::platform
