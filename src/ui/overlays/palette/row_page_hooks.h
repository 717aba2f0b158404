#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "text/text_layout.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/palette_page_hooks.h"

namespace quorin::ui {

// What the pages of one list of rows (a `rows` vector and a `first_visible`
// row in a page slot of PaletteState) share.

// Chips as wide as their labels + 20 and 24 high, laid right to left in the
// row: the last ends 10 px inside it, each 6 px before the next.
std::vector<Rect> right_aligned_chips(std::span<const text::TextLayout> labels, const Rect& row);

// The palette hooks of such a page: `Page` is the page's type in
// PaletteState, `Visible` tells how many rows fit the panel.
template <class Page, auto Visible>
SettingsPageHooks row_page_hooks(decltype(SettingsPageHooks::hit_test) hit_test) {
  return SettingsPageHooks{
      .list_info = [](const PaletteState& state, const Rect& panel, std::uint32_t,
                      std::uint32_t) -> std::optional<ShownList> {
        const Page* page = state.page<Page>();
        if (page == nullptr) return std::nullopt;
        return ShownList{page->rows.size(), Visible(*page, panel), page->first_visible};
      },
      .set_list_scroll =
          [](PaletteState& state, std::size_t first) {
            Page* page = state.page<Page>();
            if (page == nullptr) return;
            page->first_visible = page->rows.empty() ? 0 : std::min(first, page->rows.size() - 1);
          },
      .list_max_scroll = nullptr,
      .hit_test = hit_test,
  };
}

}  // namespace quorin::ui
