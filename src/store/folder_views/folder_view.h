#pragma once

#include <array>
#include <cstdint>

#include "store/folder_views/view_enums.h"
#include "store/session/window_snapshot.h"

namespace quorin::store {

// How a folder was last viewed; each field mirrors the tab field of the same
// meaning. The defaults are the view of a folder seen for the first time.
struct FolderView {
  std::uint32_t icon_level = 0;
  float gallery_strip_size = 64.0F;    // kept within 44..150 when applied
  float gallery_panel_width = 220.0F;  // kept within 140..520 when applied
  float preview_size = 280.0F;
  float info_strip_height = 0.0F;  // 0: automatic
  std::array<std::uint16_t, 3> zoom_percent{100, 100, 100};  // gallery, columns, list
  SortKey sort_key = SortKey::Name;
  GroupBy group_by = GroupBy::None;
  ViewMode view_mode = ViewMode::Details;
  std::uint8_t view_variant = 0;          // the icons view's arrangement, a GalleryLayout
  std::uint8_t gallery_strip_side = 0;    // 0 bottom, 1 top, 2 left, 3 right
  std::uint8_t gallery_details_side = 3;  // numbered as the strip side
  std::uint8_t preview_side = 3;          // 0 left, 1 right, 2 top, 3 bottom
  FolderPlacement placement = FolderPlacement::FoldersFirst;
  bool sort_ascending = true;
  bool gallery_strip_sliding = false;
  bool gallery_details_hidden = false;
  bool preview_hidden = true;
  bool column_preview_hidden = false;
  bool info_strip_hidden = false;

  bool operator==(const FolderView&) const = default;
};

inline FolderView default_folder_view() { return FolderView{}; }

// The docked details panel counts its sides in its own order (0 left,
// 1 right, 2 top, 3 bottom); the files count them as PanelSide does. These
// two convert by meaning; an unknown byte is the panel's default side.
PanelSide panel_side_of_preview_side(std::uint8_t preview_side);
std::uint8_t preview_side_of_panel_side(PanelSide side);

}  // namespace quorin::store
