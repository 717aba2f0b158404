#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "store/commands/custom_command.h"
#include "store/quickbar/quick_bar.h"
#include "text/font_context.h"
#include "text/text_layout.h"

namespace quorin::ui {

// A row of the Quick Bar page: its kind (4 "Show as", 5 "Show quick
// buttons", 6 "Show favorites", 7 "Button labels", 8 "Quick button scale",
// 9 "Favorites scale", 10 group header, 11 button on the bar, 12 empty bar,
// 13 available button, 14 no match) and what it shows: the header's text,
// the bar item's place, or the available item.
struct QuickBarPageRow {
  std::uint8_t kind = 0;
  std::size_t position = 0;  // the bar item's place in the list; the header: 0 on the bar, 1 available
  std::optional<store::QuickBarItem> item;  // an available button
  text::TextLayout label;
  bool can_move_up = false;
  bool can_move_down = false;
  bool can_add = false;
};

// The Quick Bar page: the bar's settings as they were when it was built,
// and its buttons and the ones that can be added, filtered by the page's
// filter text.
struct QuickBarPage {
  static constexpr std::uint8_t kShowAsRow = 4;
  static constexpr std::uint8_t kShowToolsRow = 5;
  static constexpr std::uint8_t kShowFavoritesRow = 6;
  static constexpr std::uint8_t kLabelsRow = 7;
  static constexpr std::uint8_t kToolsScaleRow = 8;
  static constexpr std::uint8_t kFavoritesScaleRow = 9;
  static constexpr std::uint8_t kHeaderRow = 10;
  static constexpr std::uint8_t kBarItemRow = 11;
  static constexpr std::uint8_t kEmptyRow = 12;
  static constexpr std::uint8_t kAvailableRow = 13;
  static constexpr std::uint8_t kNoMatchRow = 14;
  static constexpr float kRowHeight = 34;

  text::TextLayout title, back, reset, show_as, labels_title, show_tools, show_favorites, tools_scale,
      favorites_scale, on_bar, available, empty_text, no_match;
  std::array<text::TextLayout, 3> layout_chips, label_chips;
  std::array<text::TextLayout, 5> scale_chips;
  store::QuickBarSettings settings;
  std::vector<QuickBarPageRow> rows;
  std::size_t first_visible = 0;
  bool no_match_found = false;
};

// The items a bar can take, in the page's order: a separator, a spring,
// the actions by id (but the primary click and the context menu), then the
// enabled custom commands.
std::vector<store::QuickBarItem> quick_bar_offered_items(std::span<const store::CustomCommand> commands);

// Builds the page from the stores for a filter text.
QuickBarPage build_quick_bar_page(text::FontContext& fonts, std::string_view filter);
// The same from given settings and commands, for tests.
QuickBarPage build_quick_bar_page(text::FontContext& fonts, std::string_view filter,
                                  const store::QuickBarSettings& settings,
                                  std::span<const store::CustomCommand> commands);
// The page built again for a filter text, keeping the first visible row
// within the rows.
void refresh_quick_bar_page(QuickBarPage& page, text::FontContext& fonts, std::string_view filter);
// The bar item's place when the row shows one.
std::optional<std::size_t> quick_bar_page_row(const QuickBarPage& page, std::size_t row);

}  // namespace quorin::ui
