#include "ui/chrome/window_panes/location_title.h"

#include "base/utf8.h"
#include "base/visible_name.h"
#include "fs/locations/breadcrumbs.h"
#include "fs/locations/location.h"
#include "fs/tabs/tab_title.h"
#include "ui/views/file_view/tab_context.h"

namespace quorin::ui {
namespace {

constexpr std::string_view kChainSeparator = " › ";

// The path's last component; none for the root and for a path ending in
// "..".
std::optional<std::string> title_component(std::string_view path) {
  for (;;) {
    while (path.size() > 1 && path.ends_with('/')) path.remove_suffix(1);
    if (!path.ends_with("/.")) break;
    path.remove_suffix(2);
  }
  const auto slash = path.rfind('/');
  const std::string_view last = slash == std::string_view::npos ? path : path.substr(slash + 1);
  if (last.empty() || last == "." || last == "..") return std::nullopt;
  return base::utf8_lossy(last);
}

// A path's title: its last component; without one, the whole text, cut
// before the first separator that follows some text when `cut` is set.
std::string path_title(std::string_view path, bool cut) {
  // A folder's name is drawn with its controls made visible; the program's
  // own location tokens are kept as they are.
  const auto shown = [virtual_text = fs::is_virtual_location(path)](std::string text) {
    return virtual_text ? text : base::visible_name(text);
  };
  if (auto name = title_component(path)) return shown(std::move(*name));
  const auto sep = path.find_first_of("/\\");
  if (cut && sep != std::string_view::npos && sep > 0) return shown(base::utf8_lossy(path.substr(0, sep)));
  return shown(base::utf8_lossy(path));
}

}  // namespace

std::string location_title(std::string_view location, const ui::TabContext& ctx) {
  // This PC, the virtual locations, tags, devices and archives are named as
  // the tab strip names them.
  if (location.empty() || fs::is_virtual_location(location)) return fs::location_display_name(location, ctx);
  return path_title(location, true);
}

std::string location_display_path(std::string_view location, const ui::TabContext& ctx) {
  using K = fs::LocationKind;
  const K kind = fs::location_kind(location);
  const bool chained = kind == K::ThisPc || kind == K::Welcome || kind == K::Trash || kind == K::Tag ||
                       kind == K::Archive || kind == K::Preview || kind == K::Terminal ||
                       kind == K::SidebarSection;
  if (!chained) return std::string(location);
  std::string text;
  for (const fs::Location& part : fs::breadcrumb_parts_for(location)) {
    if (part.empty()) continue;  // This PC heads the trail but not the text
    if (!text.empty()) text += kChainSeparator;
    text += location_title(part, ctx);
  }
  return text;
}

std::vector<std::string> history_dropdown_titles(const Tab& tab, const ui::TabContext& ctx) {
  using K = fs::LocationKind;
  std::vector<std::string> titles;
  titles.reserve(tab.history.size());
  for (const fs::Location& entry : tab.history) {
    switch (fs::location_kind(entry)) {
      case K::ThisPc:
      case K::Welcome:
      case K::Trash:
      case K::Tag:
      case K::Archive: titles.push_back(location_title(entry, ctx)); break;
      default: titles.push_back(path_title(entry, false)); break;
    }
  }
  return titles;
}

std::optional<std::vector<ui::TabLabel>> history_dropdown_labels(const Pane& pane, const ui::TabContext& ctx) {
  if (!pane.history_open) return std::nullopt;
  std::vector<ui::TabLabel> labels;
  for (std::string& title : history_dropdown_titles(active_tab(pane), ctx)) {
    labels.push_back(ui::make_label(ctx.shape_label, std::move(title)));
  }
  return labels;
}

}  // namespace quorin::ui
