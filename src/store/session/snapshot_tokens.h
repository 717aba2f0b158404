#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "store/session/window_snapshot.h"

namespace quorin::store {

// The words that stand for view settings in the window snapshot text and in
// folder-views.ini. Each parser accepts exactly the words its writer gives
// (case-sensitive) and returns none for any other word. A value outside its
// table is written as the table's first word.

// The view word also carries the icons view's size class or the gallery's
// strip side: "list", "icons", "icons-medium", "icons-large", "icons-xlarge",
// "gallery", "gallery-top", "gallery-left", "gallery-right", "columns".
struct ViewChoice {
  std::uint8_t view = kViewDetails;
  std::uint8_t icon_class = 0;
  PanelSide strip_side = PanelSide::Bottom;
  bool operator==(const ViewChoice&) const = default;
};
std::string_view view_token(const ViewChoice& choice);
std::optional<ViewChoice> parse_view_token(std::string_view word);

// "name", "modified", "type", "folders", "files", "size", "drive".
std::string_view sort_key_token(std::uint8_t sort_key);
std::optional<std::uint8_t> parse_sort_key_token(std::string_view word);

// "none", "type", "modified", "size", "initial", "ext".
std::string_view group_by_token(std::uint8_t group_by);
std::optional<std::uint8_t> parse_group_by_token(std::string_view word);

// "mixed", "foldersfirst", "filesfirst".
std::string_view placement_token(std::uint8_t placement);
std::optional<std::uint8_t> parse_placement_token(std::string_view word);

// "grid", "justified", "masonry", "mosaic".
std::string_view gallery_layout_token(GalleryLayout layout);
std::optional<GalleryLayout> parse_gallery_layout_token(std::string_view word);

// "b", "t", "l", "r".
std::string_view side_token(PanelSide side);
std::optional<PanelSide> parse_side_token(std::string_view word);

}  // namespace quorin::store
