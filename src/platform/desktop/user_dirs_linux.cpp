/*
 * Works out the user's home, configuration, cache and shared data folders from environment
 * variables, with fixed defaults behind them. The single-folder lookups go through absolute_env
 * and fall back to a place below home_dir; the list lookups put the user's own folder ahead of the
 * entries from absolute_list. user_dir joins these parts: it reads user-dirs.dirs from config_home
 * and lets parse_user_dir pick one key out of the text. Nothing is cached, so a call sees the
 * environment as it is then.
 */
#include "platform/desktop/user_dirs.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "base/bounded_file.h"

namespace quorin::platform {

namespace {

std::optional<std::filesystem::path> absolute_env(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  std::string_view v(value);
  // An empty or relative value would put the user's files under whatever
  // folder the program happens to run in.
  if (v.empty() || v.front() != '/') return std::nullopt;
  return std::filesystem::path(v);
}

std::optional<std::filesystem::path> home_from_passwd() {
  // sysconf gives -1 when the system states no size, and the fixed 16384 bytes are used then.
  long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
  std::vector<char> buf(size > 0 ? static_cast<std::size_t>(size) : 16384);
  passwd pw{};
  passwd* found = nullptr;
  // A user without an entry is not an error: the call returns 0 and leaves `found` null, so both
  // are tested.
  if (::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found) != 0 || found == nullptr) return std::nullopt;
  if (found->pw_dir == nullptr || found->pw_dir[0] != '/') return std::nullopt;
  // The entry's strings lie in `buf`, so the folder is copied into a path before the buffer goes
  // away.
  return std::filesystem::path(found->pw_dir);
}

// The absolute entries of a colon-separated list, or of `fallback` when the
// variable is unset or empty.
std::vector<std::string> absolute_list(const char* name, std::string_view fallback) {
  const char* value = std::getenv(name);
  // The fallback stands in only for an unset or empty variable. A list of nothing but relative
  // entries, such as "a:b", gives an empty result.
  std::string_view rest = value != nullptr && *value != '\0' ? std::string_view(value) : fallback;
  std::vector<std::string> out;
  // "/a:b::/c" yields /a and /c: "b" is relative and the entry between the two colons is empty.
  while (!rest.empty()) {
    const std::size_t colon = rest.find(':');
    const std::string_view item = rest.substr(0, colon);
    if (!item.empty() && item.front() == '/') out.emplace_back(item);
    if (colon == std::string_view::npos) break;
    rest.remove_prefix(colon + 1);
  }
  return out;
}

}  // namespace

std::optional<std::filesystem::path> home_dir() {
  if (auto home = absolute_env("HOME")) return home;
  return home_from_passwd();
}

std::optional<std::filesystem::path> config_home() {
  if (auto xdg = absolute_env("XDG_CONFIG_HOME")) return xdg;
  if (auto home = home_dir()) return *home / ".config";
  return std::nullopt;
}

std::optional<std::filesystem::path> cache_home() {
  if (auto xdg = absolute_env("XDG_CACHE_HOME")) return xdg;
  if (auto home = home_dir()) return *home / ".cache";
  return std::nullopt;
}

// Without a home folder or $XDG_DATA_HOME the list holds just the shared folders. Duplicates are
// kept, so a folder named in both variables appears twice.
std::vector<std::string> data_dirs() {
  std::vector<std::string> dirs;
  if (auto xdg = absolute_env("XDG_DATA_HOME")) {
    dirs.push_back(xdg->string());
  } else if (auto home = home_dir()) {
    dirs.push_back((*home / ".local" / "share").string());
  }
  for (std::string& dir : absolute_list("XDG_DATA_DIRS", "/usr/local/share:/usr/share")) dirs.push_back(std::move(dir));
  return dirs;
}

std::vector<std::string> config_dirs() {
  std::vector<std::string> dirs;
  if (auto home = config_home()) dirs.push_back(home->string());
  for (std::string& dir : absolute_list("XDG_CONFIG_DIRS", "/etc/xdg")) dirs.push_back(std::move(dir));
  return dirs;
}

std::optional<std::filesystem::path> parse_user_dir(std::string_view file_text, std::string_view key,
                                                    const std::filesystem::path& home) {
  std::optional<std::filesystem::path> found;
  while (!file_text.empty()) {
    const std::size_t end = file_text.find('\n');
    std::string_view line = file_text.substr(0, end);
    // The line is taken off the text before it is examined, so the `continue`s below still move on
    // to the next line.
    file_text.remove_prefix(end == std::string_view::npos ? file_text.size() : end + 1);
    while (!line.empty() && (line.front() == ' ' || line.front() == '\t')) line.remove_prefix(1);
    // The key must be followed directly by `="`, so "XDG_DOC" does not match a line for
    // XDG_DOCUMENTS_DIR. Comment lines starting with '#' fail here as well.
    if (!line.starts_with(key) || line.substr(key.size()).rfind("=\"", 0) != 0) continue;
    std::string_view value = line.substr(key.size() + 2);
    const std::size_t close = value.find('"');
    // A line without a closing quote is ignored and leaves an earlier result in place.
    if (close == std::string_view::npos) continue;
    value = value.substr(0, close);
    std::filesystem::path path;
    if (value.starts_with("$HOME")) {
      // 5 is the length of "$HOME". For "$HOME/Music" the rest is "/Music", and with home /home/u
      // the result is /home/u/Music. The slashes are stripped because joining an absolute path
      // would discard `home`. "$HOMEWORK/x" is refused, since it names another variable.
      std::string_view rest = value.substr(5);
      if (!rest.empty() && rest.front() != '/') continue;
      while (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
      if (rest.empty()) {
        // An earlier value for the key is dropped too, though a later line can still set a new
        // one.
        found.reset();  // the home folder itself: the folder is switched off
        continue;
      }
      path = home / std::filesystem::path(rest);
    } else if (value.starts_with('/')) {
      path = std::filesystem::path(value);
    } else {
      continue;
    }
    found = path;  // a later line for the same key wins
  }
  return found;
}

std::optional<std::filesystem::path> user_dir(std::string_view key) {
  const auto config = config_home();
  const auto home = home_dir();
  if (!config || !home) return std::nullopt;
  const auto text = base::read_bounded_file(*config / "user-dirs.dirs", base::FileKind::DesktopSettings);
  if (!text) return std::nullopt;
  return parse_user_dir(*text, key, *home);
}

}  // namespace quorin::platform
