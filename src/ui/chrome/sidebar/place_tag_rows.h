#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fs/listing/icon_key.h"
#include "fs/tree/dir_tree.h"
#include "store/settings/tag_color.h"
#include "store/tags/tag_store.h"
#include "text/font_context.h"
#include "ui/chrome/sidebar/sidebar.h"

namespace quorin::ui {

// Where the Places rows come from; the real ones read the home folder,
// user-dirs.dirs, the file system and the network-place list.
struct PlaceSources {
  std::function<std::optional<std::string>()> home;
  // The folder user-dirs.dirs names for a key such as "XDG_DESKTOP_DIR".
  std::function<std::optional<std::string>(std::string_view key)> user_dir;
  std::function<bool(std::string_view path)> is_folder;  // following links
  std::function<std::vector<std::string>()> network_places;
  std::function<std::optional<fs::IconKey>(std::string_view path)> icon;
  // The home Trash folder, whose icon the Trash row shows.
  std::function<std::optional<std::string>()> trash_folder;
};
PlaceSources real_place_sources();

// Home and the standard folders that exist (only with a home folder), the
// Trash row, then each network place labelled with its path.
std::vector<SidebarRow> build_place_rows(text::FontContext& fonts, const PlaceSources& sources, const Sidebar& s,
                                         fs::DirTree* tree = nullptr);

// A tag colour packed into a row: byte 0 the kind (255: none), bytes 1 to
// 3 its payload.
std::uint32_t pack_row_colour(const store::TagColor& colour);

// The Tags rows of a store: the tag tree with the content of a collapsed
// tag left out (unless `animating` names it), each with its path count
// when it has one.
std::vector<SidebarRow> tag_section_rows(text::FontContext& fonts, const store::TagStore& store,
                                         std::optional<std::uint32_t> animating);
// The same from the shared tag store.
std::vector<SidebarRow> build_tag_rows(text::FontContext& fonts, std::optional<std::uint32_t> animating);

// Rebuilds the Places rows (an open network-place input is cancelled
// first), or only when the network-place list changed.
void rebuild_place_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree = nullptr);
void refresh_place_rows(Sidebar& s, text::FontContext& fonts, fs::DirTree* tree = nullptr);

}  // namespace quorin::ui
