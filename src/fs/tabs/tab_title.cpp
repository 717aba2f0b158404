/*
 * Turns locations into the names tabs and breadcrumbs show, and moves the trail along with the
 * columns view. Naming tries the special kinds of location first and falls back to the last path
 * component. The trail is rebuilt only when the active column's folder differs from the one it
 * already ends at.
 */
#include "fs/tabs/tab_title.h"

#include <array>
#include <optional>
#include <vector>

#include "base/utf8.h"
#include "base/visible_name.h"
#include "fs/locations/breadcrumbs.h"
#include "fs/locations/volume_roots.h"
#include "fs/tabs/column_view.h"
#include "fs/tabs/navigation.h"
#include "i18n/text_id.h"
#include "i18n/text_lookup.h"

namespace quorin::fs {

namespace {

using i18n::TextId;
using i18n::tr;

// A path that names no file (the root, a trailing "..") is called this.
constexpr std::string_view kNoComponentName = "(root)";

}  // namespace

// Trailing slashes and "/." parts are peeled off first, so "/a/b/./" becomes "/a/b/.", then
// "/a/b", and yields "b". The size check keeps a lone "/" whole; its part after the slash is
// empty, which gives none.
std::optional<std::string> last_path_component(std::string_view path) {
  while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  while (path.ends_with("/.")) {
    path.remove_suffix(2);
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
  }
  const auto slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (last.empty() || last == "." || last == "..") return std::nullopt;
  return base::visible_name(base::utf8_lossy(last));
}

namespace {

// Sidebar-section locations number the sections in their own order; this is
// the title of the section each of the numbers 0-6 stands for.
std::string sidebar_section_title(std::uint8_t slot) {
  // Indexed by the number in the location, so reordering these entries would give sections each
  // other's titles.
  static constexpr std::array<TextId, 7> kTitles = {
      TextId::sidebar_section_recents, TextId::sidebar_section_bookmarks, TextId::sidebar_section_storage,
      TextId::sidebar_section_places,  TextId::sidebar_section_tags,      TextId::sidebar_section_layouts,
      TextId::sidebar_section_open_tabs};
  if (slot < kTitles.size()) return std::string(tr(kTitles[slot]));
  // A number past the table is shown as itself: 7 gives "#7".
  return "#" + std::to_string(slot);
}

}  // namespace

std::string breadcrumb_title(std::string_view location, const TabContext& ctx) {
  return ctx.location_title ? ctx.location_title(location) : location_display_name(location, ctx);
}

// The first match wins, so order matters: `last_path_component` accepts almost any text and has to
// come after the tests for virtual, device and archive locations.
std::string location_display_name(std::string_view location, const TabContext& ctx) {
  if (location.empty()) return std::string(tr(TextId::this_pc));
  if (is_welcome_location(location)) return std::string(tr(TextId::welcome_page));
  if (is_preview_location(location)) return std::string(tr(TextId::preview_tab_title));
  if (is_terminal_location(location)) return std::string(tr(TextId::terminal_tab_title));
  if (const auto slot = parse_sidebar_section_location(location)) return sidebar_section_title(*slot);
  if (is_trash_location(location)) return std::string(tr(TextId::trash_view));
  if (const auto tag = parse_tag_location(location)) {
    if (ctx.tag_name) {
      if (auto name = ctx.tag_name(*tag)) return *name;
    }
    // Reached both when there is no tag service and when the service has no name for this id.
    return std::string(tr(TextId::tag_untitled));
  }
  if (auto title = device_location_title(location)) return *title;
  if (auto title = archive_location_title(location)) return *title;
  if (auto name = last_path_component(location)) return *name;
  if (is_volume_root(location)) return base::utf8_lossy(location);
  return std::string(kNoComponentName);
}

bool sync_column_breadcrumb(FileTab& tab) {
  if (tab.view_mode != ViewMode::Columns) return false;
  const std::optional<std::size_t> column = active_column(tab);
  if (!column || *column >= tab.column_paths.size()) return false;
  const Location& folder = tab.column_paths[*column];
  // Nothing to do when the trail already ends at this folder; a folder outside the tab's location
  // never takes the trail over.
  if (folder == tab.breadcrumb_base || !location_at_or_under(folder, tab.location)) return false;
  // Has to be read before the parts are replaced. If all 3 of 3 parts were shown, a new trail of 5
  // shows all 5; if some were held back, the count is worked out afresh.
  const bool all_shown = tab.breadcrumb_shown == tab.breadcrumb_parts.size();
  tab.breadcrumb_parts = breadcrumb_parts_for(folder);
  tab.breadcrumb_base = folder;
  tab.breadcrumb_shown = all_shown ? tab.breadcrumb_parts.size() : breadcrumb_shown_count(tab.breadcrumb_parts);
  note_change(tab, TabChange::Kind::TrailMoved);
  return true;
}

}  // namespace quorin::fs
