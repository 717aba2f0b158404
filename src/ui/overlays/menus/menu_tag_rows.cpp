/*
 * Builds the Tags submenu by turning each row of the tag tree into a plain item, then adding its
 * tag data and check state.
 */
#include "ui/overlays/menus/menu_tag_rows.h"

#include <algorithm>

#include "store/tags/tag_paths.h"

namespace quorin::ui {

std::vector<MenuItem> menu_tag_rows(text::FontContext& fonts, const store::TagStore& tags,
                                    const std::vector<std::string>& paths) {
  std::vector<MenuItem> rows;
  for (const store::TagTreeRow& row : store::tag_tree_rows(tags)) {
    MenuItem item = new_plain_item(fonts, store::tag_display_name(row.tag));
    const bool palette = row.tag.color.kind == store::TagColor::Kind::palette;
    // A colour that is not from the palette has no index to pass on, so 255 is stored instead.
    item.tag = MenuTag{.color = palette ? row.tag.color.payload[0] : std::uint8_t{255},
                       .id = row.tag.id,
                       .depth = row.depth};
    // all_of is true for an empty list, so without the first test every tag would show checked
    // when there are no paths.
    item.checked = !paths.empty() && std::ranges::all_of(paths, [&](const std::string& p) {
      return store::path_has_tag(tags, p, row.tag.id);
    });
    rows.push_back(std::move(item));
  }
  return rows;
}

}  // namespace quorin::ui
