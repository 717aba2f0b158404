/*
 * Builds the rows of the sidebar's Places and Tags sections. Place rows are drawn from a set of
 * callbacks, so the builder itself never asks the system directly; rebuilding stores them in the
 * section and notes the revision of the network-place list, which the refresh compares to skip
 * needless work. Tag rows come from the flattened tag tree and are returned to the caller instead
 * of being stored here.
 */
#include "ui/chrome/sidebar/place_tag_rows.h"

#include <filesystem>
#include <system_error>
#include <unordered_set>

#include "base/startup_stage.h"
#include "fs/locations/location.h"
#include "fs/locations/path_utils.h"
#include "fs/rows/size_texts.h"
#include "i18n/text_lookup.h"
#include "platform/files/trash.h"
#include "platform/desktop/user_dirs.h"
#include "store/config/path_lists.h"
#include "store/tags/shared_tags.h"
#include "text/shape_text.h"
#include "ui/chrome/sidebar/inline_editors.h"
#include "ui/chrome/sidebar/model_rows.h"
#include "ui/chrome/sidebar/sidebar_panels.h"

namespace quorin::ui {

namespace {

// Recents rows of shares set the same number as a literal in recent_rows.cpp, so the two have to
// change together.
constexpr std::uint8_t kPlaceNetworkGlyph = 3;

struct StandardPlace {
  i18n::TextId label;
  std::string_view user_dir_key;  // empty: the home folder itself
  // Joined to the home folder when `user_dir` has no answer for the key; the home entry returns
  // before it is read.
  std::string_view fallback_name;
};

// The rows appear in this order. Home is the entry with the empty key, which place_path tests for.
constexpr StandardPlace kStandardPlaces[] = {
    {i18n::TextId::sidebar_home, "", ""},
    {i18n::TextId::sidebar_desktop, "XDG_DESKTOP_DIR", "Desktop"},
    {i18n::TextId::sidebar_documents, "XDG_DOCUMENTS_DIR", "Documents"},
    {i18n::TextId::sidebar_downloads, "XDG_DOWNLOAD_DIR", "Downloads"},
    {i18n::TextId::sidebar_pictures, "XDG_PICTURES_DIR", "Pictures"},
};

std::string place_path(const PlaceSources& sources, const std::string& home, const StandardPlace& place) {
  if (place.user_dir_key.empty()) return home;
  if (auto named = sources.user_dir(place.user_dir_key)) return *named;
  // With home "/home/u" and no folder named for XDG_DOWNLOAD_DIR this gives "/home/u/Downloads",
  // whatever language the label is in.
  return (std::filesystem::path(home) / place.fallback_name).string();
}

// A standard folder's row, when the folder exists; a slow or hung path
// shows in the boot watchdog's report while it is probed.
void add_place_row(std::vector<SidebarRow>& rows, text::FontContext& fonts, const PlaceSources& sources,
                   const Sidebar& s, fs::DirTree* tree, std::string_view label, const std::string& path) {
  base::set_startup_activity("侧栏：探测常用位置 " + path);
  if (!sources.is_folder(path)) return;
  rows.push_back(SidebarRow{.label = text::shape_ui_label(fonts, label), .path = path, .icon = sources.icon(path)});
  // Runs straight after the push, while the folder's own row is still the last one in `rows`.
  attach_tree_if_any(rows, tree, fonts, s, SidebarSectionKind::Places);
}

}  // namespace

PlaceSources real_place_sources() {
  return PlaceSources{
      .home = [] { return fs::home_dir(); },
      .user_dir = [](std::string_view key) -> std::optional<std::string> {
        if (auto dir = platform::user_dir(key)) return dir->string();
        return std::nullopt;
      },
      .is_folder =
          [](std::string_view path) {
            // The error_code overload reports a failure as false instead of throwing, so a folder
            // that cannot be examined merely gets no row.
            std::error_code ec;
            return std::filesystem::is_directory(std::filesystem::path(path), ec);
          },
      .network_places = [] { return store::network_places(); },
      .icon = [](std::string_view path) { return fs::path_icon_key(path); },
      .trash_folder = []() -> std::optional<std::string> {
        if (auto folder = platform::home_trash_folder()) return folder->string();
        return std::nullopt;
      },
  };
}

std::vector<SidebarRow> build_place_rows(text::FontContext& fonts, const PlaceSources& sources, const Sidebar& s,
                                         fs::DirTree* tree) {
  std::vector<SidebarRow> rows;
  // Without a home folder all the standard rows are left out, even those `user_dir` could name;
  // the Trash and network rows still follow.
  if (const auto home = sources.home()) {
    for (const StandardPlace& place : kStandardPlaces) {
      add_place_row(rows, fonts, sources, s, tree, i18n::tr(place.label), place_path(sources, *home, place));
    }
  }
  SidebarRow trash{.label = text::shape_ui_label(fonts, i18n::tr(i18n::TextId::trash_view)),
                   .path = fs::trash_location()};
  // The row's path is the trash location, but its icon is looked up from the real folder; without
  // that folder the row stays and has no icon.
  if (const auto folder = sources.trash_folder()) trash.icon = sources.icon(*folder);
  rows.push_back(std::move(trash));
  // These paths are not tested with `is_folder`, so a share that is offline keeps its row.
  for (const std::string& place : sources.network_places()) {
    rows.push_back(SidebarRow{.label = text::shape_ui_label(fonts, place), .path = place, .glyph = kPlaceNetworkGlyph});
    attach_tree_if_any(rows, tree, fonts, s, SidebarSectionKind::Places);
  }
  return rows;
}

std::uint32_t pack_row_colour(const store::TagColor& colour) {
  // A colour of kind none ignores its payload and leaves bytes 1 to 3 zero.
  if (colour.kind == store::TagColor::Kind::none) return 0xFF;
  // Kind 1 with payload 0x10, 0x20, 0x30 packs to 0x30201001. Each byte is widened to 32 unsigned
  // bits before its shift, so the top one cannot run into a sign bit.
  return static_cast<std::uint32_t>(colour.kind) | (static_cast<std::uint32_t>(colour.payload[0]) << 8) |
         (static_cast<std::uint32_t>(colour.payload[1]) << 16) | (static_cast<std::uint32_t>(colour.payload[2]) << 24);
}

std::vector<SidebarRow> tag_section_rows(text::FontContext& fonts, const store::TagStore& store,
                                         std::optional<std::uint32_t> animating) {
  const std::vector<store::TagTreeRow> tree = store::tag_tree_rows(store);
  // Parents are gathered in a pass of their own, because a tag's expander is decided before the
  // rows of its children are reached.
  std::unordered_set<std::uint32_t> with_children;
  for (const store::TagTreeRow& row : tree) {
    if (row.tag.parent) with_children.insert(*row.tag.parent);
  }
  std::vector<SidebarRow> rows;
  // Depth of the folded tag whose content is being left out. This relies on the tree listing a tag
  // directly before its descendants: after a fold at depth 1, rows of depth 2 and 3 are passed
  // over, and the next row of depth 1 or 0 ends the skipping.
  std::optional<std::uint8_t> skip_below;
  for (const store::TagTreeRow& row : tree) {
    if (skip_below && row.depth > *skip_below) continue;
    skip_below.reset();
    const std::uint32_t id = row.tag.id;
    const bool has_children = with_children.contains(id);
    const bool folded = store.collapsed.contains(id);
    // The tag being animated keeps its descendants in the list although it is marked folded, so
    // there are rows to show during the movement. A folded tag without children skips nothing and
    // gets no expander.
    if (has_children && folded && animating != id) skip_below = row.depth;
    std::uint8_t expander = kRowNoExpander;
    if (has_children) expander = folded ? kRowCollapsed : kRowExpanded;
    SidebarRow out{.label = text::shape_ui_label(fonts, store::tag_display_name(row.tag)),
                   .path = fs::tag_location(id),
                   .expander = expander,
                   .depth = row.depth,
                   .colour = pack_row_colour(row.tag.color)};
    const std::size_t count = store::paths_with_tag(store, id).size();
    // A count of zero leaves the label unset, so no "0" is shown.
    if (count != 0) out.count_label = text::shape_ui_label(fonts, fs::format_count_short(count));
    rows.push_back(std::move(out));
  }
  return rows;
}

std::vector<SidebarRow> build_tag_rows(text::FontContext& fonts, std::optional<std::uint32_t> animating) {
  return store::read_tags([&](const store::TagStore& store) { return tag_section_rows(fonts, store, animating); });
}

void rebuild_place_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree) {
  // The open input refers to its row by index, which would no longer fit once the rows are
  // replaced.
  cancel_network_place_input(s);
  // Read before the list itself, so a change made during the build leaves an older revision here
  // and causes another rebuild. It is noted even without a Places section, which keeps the refresh
  // from trying again each time.
  s.seen.network_places_revision = store::network_places_revision();
  const auto section = section_index_of(s, SidebarSectionKind::Places);
  if (!section) return;
  s.sections[*section].rows = build_place_rows(fonts, real_place_sources(), s, tree);
}

void refresh_place_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree) {
  // An unset revision equals no number, so resetting `seen` forces a rebuild.
  if (s.seen.network_places_revision == store::network_places_revision()) return;
  rebuild_place_rows(s, fonts, tree);
}

}  // namespace quorin::ui
