/*
 * Finds the menu row under the pointer and builds two kinds of tooltip for it: the item's own
 * text, or a line naming the single target the item works on. Both public functions go through
 * hovered_menu_item, which lays the panels out again from the window size, hit-tests the point and
 * works out the row's rectangle as the anchor. Nothing is stored between calls, and each missing
 * condition ends in an empty result.
 */
#include "ui/overlays/menus/context_menu_tooltip.h"

#include <algorithm>
#include <array>
#include <filesystem>
#include <string_view>

#include "i18n/text_lookup.h"
#include "ui/overlays/menus/context_menu_layout.h"

namespace quorin::ui {

namespace {

std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  while (true) {
    // Without a further line break, end is npos and substr takes the whole rest. Empty text gives
    // one empty line, and a trailing break gives an empty last line: "a\n" becomes "a" and "".
    const std::size_t end = text.find('\n');
    lines.emplace_back(text.substr(0, end));
    if (end == std::string_view::npos) return lines;
    text.remove_prefix(end + 1);
  }
}

// Entries that run on the items the menu was opened for, by their ids;
// entries about the folder, the view or the selection as a whole are not
// among them.
constexpr std::array<std::string_view, 18> kTargetEntryIds{
    "rename",        "delete_permanent", "batch_rename", "hide",           "hide_only",      "hide_under",
    "hide_global",   "hide_ext",         "hide_pattern", "unhide",         "hide_storage",   "unhide_storage",
    "eject_volume",  "extract_here",     "extract_pkgdir", "extract_to",   "open_in_new_tab", "new_preview_tab"};

bool acts_on_target(const MenuItem& item) {
  if (item.system_action || item.open_with || item.tag) return true;
  // The identity id wins over the plain id when an item has both. An item with neither, and none
  // of the marks tested above, does not count as acting on the target.
  const std::optional<std::string_view> id = item.identity_id ? item.identity_id : item.id;
  return id && (std::ranges::find(kTargetEntryIds, *id) != kTargetEntryIds.end() || *id == "tags" ||
                *id == "local_bookmark");
}

// The hovered item with its row, when the pointer is on one.
struct HoveredMenuItem {
  const MenuItem& item;
  Rect row;
};
std::optional<HoveredMenuItem> hovered_menu_item(const ContextMenu& menu, const std::vector<MenuPanel>& panels,
                                                 int window_width, int window_height, float x, float y) {
  const MenuHit hit = hit_test_menu(menu, window_width, window_height, x, y);
  if (hit.kind != MenuHit::Kind::Item || hit.path.empty()) return std::nullopt;
  const std::size_t index = hit.path.back();
  // The hit path without its last index names the panel: for path {2, 5} this is the panel whose
  // parent path is {2}, and the item is its entry 5.
  const std::span<const std::size_t> parent(hit.path.data(), hit.path.size() - 1);
  for (const MenuPanel& panel : panels) {
    if (!std::ranges::equal(panel.parent_path, parent) || index >= panel.items.size()) continue;
    const MenuItem& item = panel.items[index];
    float top = panel.rows_top();
    // Rows differ in height, so the top is found by adding up the rows drawn before this one.
    // panel.rows holds item indices in drawing order, which is why it is compared with index.
    for (const std::size_t row : panel.rows) {
      if (row == index) break;
      top += menu_row_height(panel.items[row]);
    }
    return HoveredMenuItem{item, Rect{panel.x, top, panel.width, menu_row_height(item)}};
  }
  return std::nullopt;
}

std::optional<HoveredMenuItem> hovered_menu_item(const ContextMenu& menu, int window_width, int window_height,
                                                 float x, float y) {
  if (!menu.open) return std::nullopt;
  return hovered_menu_item(menu, layout_menu_panels(menu, window_width, window_height), window_width,
                           window_height, x, y);
}

}  // namespace

std::optional<TooltipContent> context_menu_tooltip(const ContextMenu& menu, int window_width, int window_height,
                                                   float x, float y) {
  const std::optional<HoveredMenuItem> hovered = hovered_menu_item(menu, window_width, window_height, x, y);
  if (!hovered || !hovered->item.tooltip || hovered->item.tooltip->empty()) return std::nullopt;
  return text_tooltip(hovered->row, split_lines(*hovered->item.tooltip));
}

std::optional<TooltipContent> context_menu_target_line(const ContextMenu& menu, int window_width,
                                                       int window_height, float x, float y) {
  if (menu.targets.size() != 1) return std::nullopt;
  const std::optional<HoveredMenuItem> hovered = hovered_menu_item(menu, window_width, window_height, x, y);
  if (!hovered || !acts_on_target(hovered->item)) return std::nullopt;
  std::string line(i18n::tr(i18n::TextId::ctxmenu_tip_target));
  const std::string name = std::filesystem::path(menu.targets.front()).filename().string();
  // The 6 is the length of the placeholder. A translation without it is shown as it stands,
  // without the name.
  if (const std::size_t at = line.find("{name}"); at != std::string::npos) line.replace(at, 6, name);
  return text_tooltip(hovered->row, {line});
}

}  // namespace quorin::ui
