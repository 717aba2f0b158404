/*
 * Narrows a list of paths to the ones a quick look may show, finds the current item among them,
 * and turns the resulting request into a warning in the log.
 */
#include "ui/window/actions/quick_look.h"

#include <algorithm>

#include "base/log.h"
#include "fs/locations/location.h"
#include "fs/locations/volume_roots.h"
#include "ui/window/walks/focused_name_editor.h"

namespace quorin::ui {

std::optional<QuickLookItems> quick_look_items(const UiState& ui, const std::vector<std::string>& paths,
                                               std::optional<std::string_view> current, const PaneLayout& layout) {
  QuickLookItems out;
  // Read once here, so the loop compares each path against the same list.
  const std::vector<std::string> roots = fs::list_volume_roots();
  for (const std::string& path : paths) {
    if (path.empty() || fs::is_volume_root(path, roots) || fs::is_archive_location(path) ||
        fs::is_trash_item_location(path)) {
      continue;
    }
    out.items.push_back(path);
  }
  // The index defaults to 0 and is used on items below, so an empty list has to leave first.
  if (out.items.empty()) return std::nullopt;
  if (current) {
    // The position counts kept items only: from a, an archive place and b with b current, index is
    // 1, not 2.
    const auto at = std::find(out.items.begin(), out.items.end(), *current);
    if (at != out.items.end()) out.index = static_cast<std::size_t>(at - out.items.begin());
  }
  out.rect = focused_item_name_rect(ui, out.items[out.index], layout);
  return out;
}

std::optional<std::string> request_quick_look(const std::optional<QuickLookItems>& request) {
  if (!request) return std::nullopt;
  std::string line = "quorin::app::mac_quicklook: QLPreviewPanel is not available; dropped a request for " +
                     std::to_string(request->items.size()) + " item(s)";
  base::log_warn(line);
  return line;
}

}  // namespace quorin::ui
