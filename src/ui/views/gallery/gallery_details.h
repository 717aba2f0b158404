#pragma once

#include <optional>
#include <vector>

#include "ui/views/file_view/tab.h"
#include "text/text_layout.h"
#include "ui/views/gallery/gallery_info_scroll.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What the gallery's details panel shows of the current item: its name
// and caption/value pairs (see details_pairs) from the row's
// shaped cells, and the panel's content size and scrollbars. None without
// a current item or before its row is shaped.

struct DetailsPair {
  const text::TextLayout* caption = nullptr;
  const text::TextLayout* value = nullptr;  // null: the cell is not shaped
};
struct GalleryDetails {
  const text::TextLayout* name = nullptr;
  bool folder = false;
  std::vector<DetailsPair> pairs;
};
std::optional<GalleryDetails> gallery_details(const Tab& tab, const SharedLabels& labels);
// The caption/value pairs of an entry's details, in order: type; for a
// folder its folder and file counts; size; date modified. A value is
// null while the row is not shaped.
std::vector<DetailsPair> details_pairs(const Tab& tab, const SharedLabels& labels, std::size_t entry);

// A top or bottom panel lays the pairs side by side.
bool details_panel_wide(std::uint8_t side);
InfoContentSize gallery_details_content(const GalleryDetails& details, std::uint8_t side, float line);

struct DetailsScrollbar {
  Rect track;
  Rect thumb;
};
struct DetailsScrollbars {
  std::optional<DetailsScrollbar> horizontal;
  std::optional<DetailsScrollbar> vertical;
};
DetailsScrollbars details_scrollbars(const Tab& tab, const Rect& panel, const InfoContentSize& content);

}  // namespace quorin::ui
