#include <algorithm>
#include <filesystem>
#include <system_error>

#include "fs/listing/icon_key.h"
#include "fs/locations/path_utils.h"
#include "fs/locations/volume_roots.h"
#include "fs/volumes/volumes_generation.h"
#include "i18n/text_lookup.h"
#include "store/bookmarks/shared_bookmarks.h"
#include "store/config/path_lists.h"
#include "store/recents/recent_folders.h"
#include "text/shape_text.h"
#include "ui/overlays/picker/folder_picker.h"

namespace quorin::ui {

namespace {

using i18n::TextId;

constexpr std::size_t kRailRecentLimit = 10;

RailRow header(std::uint8_t section, TextId text, std::uint32_t collapsed) {
  return RailRow{.kind = RailRowKind::header,
                 .text = std::string(i18n::tr(text)),
                 .section = section,
                 .collapsed = (collapsed & (1U << section)) != 0};
}

RailRow rail_entry(RailRowKind kind, std::string text, const std::string& path, std::uint8_t depth = 0) {
  return RailRow{.kind = kind,
                 .text = std::move(text),
                 .path = path,
                 .icon = fs::file_icon_key(path, true),
                 .network = fs::is_share_path(path),
                 .depth = depth};
}

bool folded(const std::vector<RailRow>& rows) { return rows.back().collapsed; }

// A path's last component, the path itself when it has none, or "/".
std::string last_component(const std::string& path) {
  std::string_view p = path;
  while (p.size() > 1 && p.back() == '/') p.remove_suffix(1);
  const std::size_t slash = p.rfind('/');
  std::string_view name = slash == std::string_view::npos ? p : p.substr(slash + 1);
  if (!name.empty()) return std::string(name);
  return path.empty() ? std::string("/") : path;
}

void add_places(std::vector<RailRow>& rows, const RailSources& s, std::uint32_t collapsed) {
  rows.push_back(header(kRailPlaces, TextId::sidebar_section_places, collapsed));
  if (folded(rows) || !s.home) return;
  const std::pair<const char*, TextId> places[] = {{"Downloads", TextId::sidebar_downloads},
                                                   {"Documents", TextId::sidebar_documents},
                                                   {"Desktop", TextId::sidebar_desktop}};
  for (const auto& [folder, text] : places) {
    const std::string path = (std::filesystem::path(*s.home) / folder).string();
    if (s.is_folder && s.is_folder(path)) rows.push_back(rail_entry(RailRowKind::place, std::string(i18n::tr(text)), path));
  }
  rows.push_back(rail_entry(RailRowKind::place, std::string(i18n::tr(TextId::sidebar_home)), *s.home));
}

void add_storage(std::vector<RailRow>& rows, const RailSources& s, std::uint32_t collapsed) {
  if (s.volume_roots.empty()) return;
  rows.push_back(header(kRailStorage, TextId::sidebar_section_storage, collapsed));
  if (folded(rows)) return;
  std::vector<std::string> roots = s.volume_roots;
  std::sort(roots.begin(), roots.end());
  for (const std::string& root : roots) {
    rows.push_back(rail_entry(RailRowKind::volume, s.volume_name ? s.volume_name(root) : root, root));
  }
}

void add_recents(std::vector<RailRow>& rows, const RailSources& s, std::uint32_t collapsed) {
  if (s.recent_folders.empty()) return;
  rows.push_back(header(kRailRecents, TextId::sidebar_section_recents, collapsed));
  if (folded(rows)) return;
  const std::size_t n = std::min(s.recent_folders.size(), kRailRecentLimit);
  for (std::size_t i = 0; i < n; ++i) {
    rows.push_back(rail_entry(RailRowKind::recent, last_component(s.recent_folders[i]), s.recent_folders[i]));
  }
}

void add_bookmarks(std::vector<RailRow>& rows, const RailSources& s, std::uint32_t collapsed) {
  if (s.bookmarks.empty()) return;
  rows.push_back(header(kRailBookmarks, TextId::sidebar_section_bookmarks, collapsed));
  if (folded(rows)) return;
  const auto is_collapsed = [&](std::uint32_t id) {
    return std::find(s.collapsed_bookmark_folders.begin(), s.collapsed_bookmark_folders.end(), id) !=
           s.collapsed_bookmark_folders.end();
  };
  // Rows deeper than a collapsed folder's depth are its content.
  std::optional<std::uint8_t> skip_below;
  for (std::size_t i = 0; i < s.bookmarks.size(); ++i) {
    const store::BookmarkTreeRow& b = s.bookmarks[i];
    if (skip_below && b.depth > *skip_below) continue;
    skip_below.reset();
    if (b.kind == store::BookmarkRowKind::folder) {
      const bool has_children = i + 1 < s.bookmarks.size() && s.bookmarks[i + 1].depth > b.depth;
      const bool closed = is_collapsed(b.id);
      rows.push_back(RailRow{.kind = RailRowKind::bookmark_folder,
                             .text = b.name.empty() ? std::string(i18n::tr(TextId::bookmark_folder_untitled)) : b.name,
                             .depth = b.depth,
                             .collapsed = closed,
                             .has_children = has_children,
                             .bookmark_folder = b.id});
      if (closed) skip_below = b.depth;
    } else {
      rows.push_back(rail_entry(RailRowKind::bookmark, b.name.empty() ? last_component(b.path) : b.name, b.path, b.depth));
    }
  }
}

}  // namespace

std::vector<RailRow> picker_rail_rows(const RailSources& sources, std::uint32_t collapsed) {
  std::vector<RailRow> rows;
  add_places(rows, sources, collapsed);
  add_storage(rows, sources, collapsed);
  add_recents(rows, sources, collapsed);
  add_bookmarks(rows, sources, collapsed);
  return rows;
}

RailSources current_rail_sources() {
  RailSources s;
  s.home = fs::home_dir();
  s.is_folder = [](const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_directory(path, ec);
  };
  for (std::string& root : fs::list_volume_roots()) {
    if (!store::hides_storage(root)) s.volume_roots.push_back(std::move(root));
  }
  s.volume_name = [](const std::string& root) { return fs::volume_display_name(root); };
  for (const store::RecentFolder& r : store::recent_folders()) s.recent_folders.push_back(r.path);
  const store::BookmarkStore bookmarks = store::copy_bookmark_store();
  s.bookmarks = store::bookmark_tree_rows(bookmarks);
  s.collapsed_bookmark_folders.assign(bookmarks.collapsed.begin(), bookmarks.collapsed.end());
  return s;
}

void folder_picker_rebuild(FolderPicker& picker, text::FontContext& fonts) {
  RailSources sources = current_rail_sources();
  // The group opening or shutting keeps its rows while it moves; its head
  // still shows where it is going.
  const FoldGroup& moving = picker.fold.group;
  std::uint32_t collapsed = picker.collapsed;
  bool folder_shut = false;
  if (moving.kind == FoldGroup::Kind::Section) collapsed &= ~(1U << moving.section_kind);
  if (moving.kind == FoldGroup::Kind::BookmarkFolder) {
    folder_shut = std::erase(sources.collapsed_bookmark_folders, moving.bookmark_folder) > 0;
  }
  picker.rail = picker_rail_rows(sources, collapsed);
  for (RailRow& row : picker.rail) {
    if (moving.kind == FoldGroup::Kind::Section && row.kind == RailRowKind::header &&
        row.section == moving.section_kind) {
      row.collapsed = (picker.collapsed & (1U << row.section)) != 0;
    } else if (moving.kind == FoldGroup::Kind::BookmarkFolder && row.kind == RailRowKind::bookmark_folder &&
               row.bookmark_folder == moving.bookmark_folder) {
      row.collapsed = folder_shut;
    }
  }
  for (RailRow& row : picker.rail) row.label = text::shape_ui_text(fonts, row.text, text::LABEL_WIDTH_LIMIT);
  picker.volumes_seen = fs::volumes_generation();
  if (picker.rail_cursor && *picker.rail_cursor >= picker.rail.size()) picker.rail_cursor.reset();
}

void toggle_rail_section(FolderPicker& picker, text::FontContext& fonts, std::uint8_t section) {
  const bool opening = (picker.collapsed & (1U << section)) != 0;
  picker.collapsed ^= 1U << section;
  folder_picker_fold_animation(picker.fold, FoldGroup{.kind = FoldGroup::Kind::Section, .section_kind = section},
                               opening);
  folder_picker_rebuild(picker, fonts);
}

}  // namespace quorin::ui
