#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "gpu/draw_list.h"
#include "ui/kit/geometry/rect.h"
#include "ui/views/file_view/tab.h"
#include "ui/views/info_panel/info_panel_paint.h"

namespace quorin::ui {

// The panel's text and spreadsheet cards in its content rect: the item's
// text with its line numbers, scroll and (in a preview tab) selection, or
// the sheet the tab's sheet view is on with its scroll and cell selection.
// Which it drew: None when neither is loaded for the item.
enum class TextOrSheet : std::uint8_t { None, Text, Sheet };
TextOrSheet draw_text_or_sheet_card(gpu::FrameLayers& layers, std::size_t layer, const Rect& content, const Tab& tab,
                                    std::string_view path, const InfoPanelWindow& window);

}  // namespace quorin::ui
