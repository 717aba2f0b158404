/*
 * Decides where a new tab opens, from the new-tab folder setting and the tab beside it. An empty
 * location means This PC and doubles as the fallback when a custom folder is missing or the
 * current tab shows no folder.
 */
#include "ui/chrome/tabs/new_tab_location.h"

#include <cstdint>
#include <string>

#include "ui/views/terminal/terminal_folder.h"
#include "platform/desktop/user_dirs.h"
#include "store/settings/settings_table.h"
#include "store/settings/text_settings.h"

namespace quorin::ui {

namespace {

constexpr std::uint8_t kThisPc = 1;
constexpr std::uint8_t kCustomFolder = 2;

// Text of whitespace alone gives an empty view. For " ~/a " first is 1 and last is 3, so three
// characters remain.
std::string_view trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r\n\f\v");
  if (first == std::string_view::npos) return {};
  const std::size_t last = text.find_last_not_of(" \t\r\n\f\v");
  return text.substr(first, last - first + 1);
}

fs::Location custom_new_tab_folder() {
  std::string folder = expand_home_prefix(trimmed(store::custom_new_tab_dir()));
  return is_existing_folder(folder) ? folder : fs::Location{};
}

// The tab's location, or for a terminal tab the folder it is in; pages that
// are not folders open This PC.
fs::Location current_folder_of(const Tab& tab) {
  // If the shell's folder is unknown, the tab's own location is used, and a terminal location then
  // ends as This PC below.
  fs::Location start = tab.terminal ? terminal_current_folder(tab).value_or(tab.location) : tab.location;
  switch (fs::location_kind(start)) {
    case fs::LocationKind::Welcome:
    case fs::LocationKind::Preview:
    case fs::LocationKind::Terminal:
    case fs::LocationKind::SidebarSection: return fs::Location{};
    default: return start;
  }
}

}  // namespace

std::string expand_home_prefix(std::string_view path) {
  if (path != "~" && !path.starts_with("~/")) return std::string(path);
  const auto home = platform::home_dir();
  if (!home) return std::string(path);
  // Slashes at the end of the home path go because the rest brings its own: home "/home/u/" and
  // "~/x" give "/home/u/x".
  std::string out = home->string();
  while (out.size() > 1 && out.back() == '/') out.pop_back();
  if (out == "/" && path.size() > 1) out.clear();  // "~/x" under the root home is "/x"
  return out + std::string(path.substr(1));
}

fs::Location new_tab_location(const Tab& tab) {
  switch (store::new_tab_dir()) {
    case kThisPc: return fs::Location{};
    case kCustomFolder: return custom_new_tab_folder();
    default: return current_folder_of(tab);
  }
}

}  // namespace quorin::ui
