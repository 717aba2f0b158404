#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "ui/views/preview/preview_lookup.h"
#include "ui/views/preview/preview_frame_memory.h"
#include "ui/kit/input/drag_capture.h"
#include "ui/views/shared_labels/shared_labels.h"
#include "ui/views/file_view/pane.h"
#include "ui/views/preview/preview_panel_press.h"
#include "ui/views/preview/find/find_bar_state.h"
#include "ui/views/preview/preview_scrollbars.h"
#include "ui/views/preview/sheet_cell_bar.h"
#include "ui/views/preview/sheet_card_pointer.h"
#include "ui/views/preview/text_card_layout.h"
#include "ui/views/preview/text_card_pointer.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// What the lookups of a shown text or sheet card read of the window: the
// shared labels, its previews, the tabs' views kept between frames, and
// its cell bar and find bar when they belong to the pane looked at (the
// cell bar is shown over the card, the find bar moves it down).
struct ShownCards {
  const SharedLabels& labels;
  const PreviewLookup& previews;
  const PreviewFrameMemory& memory;
  const SheetSelectionBar* sheet_bar = nullptr;
  const FindBarState* find = nullptr;
};

// What a press on a pane's preview panel reads and changes of its window
// besides the pane: the pointer's capture, the shared labels, the window's
// previews (which pictures are decoded) and the tabs' media kept between
// frames.
struct PreviewPressWindow {
  DragCapture& capture;
  const SharedLabels& labels;
  const PreviewLookup& previews;
  PreviewFrameMemory& memory;
  // Whether Shift is held, and the window's click counter for presses on
  // a text (none: every press is a first click).
  bool shift = false;
  std::function<std::uint8_t(const TextPosition&)> count_text_click{};
  // The window's cell bar and find bar, when they belong to the pane
  // pressed.
  const SheetSelectionBar* sheet_bar = nullptr;
  const FindBarState* find = nullptr;
  ShownCards cards() const {
    return ShownCards{.labels = labels, .previews = previews, .memory = memory, .sheet_bar = sheet_bar, .find = find};
  }
};

// The text position under the window point on the text card that shows
// `item` at `card` for the tab, as painted; none while the text is not
// loaded or the point is off it.
std::optional<TextPosition> shown_text_point(const PreviewPressWindow& window, const Tab& tab, const std::string& item,
                                             const Rect& card, float x, float y);

// The same with the line-number gutter, for presses.
std::optional<TextCardHit> shown_text_hit(const PreviewPressWindow& window, const Tab& tab, const std::string& item,
                                          const Rect& card, float x, float y);

// The same for the sheet card that shows `item`: the cell or sheet tab
// under the point.
SheetCardHit shown_sheet_point(const PreviewPressWindow& window, const Tab& tab, const std::string& item,
                               const Rect& card, float x, float y);

// The scrollbars of the text or sheet card that shows `item` at `card`, as
// painted; none where the content fits or nothing is loaded.
std::optional<PreviewScrollbars> shown_scrollbars(const ShownCards& window, const Tab& tab, const std::string& item,
                                                  const Rect& card);

// How the text card that shows `item` at `card` lays out its lines, as
// painted; none while no text is loaded.
std::optional<TextCardLayout> shown_text_layout(const ShownCards& shown, const Tab& tab, const std::string& item,
                                                const Rect& card);

// While the pointer holds one of those bars: the view scrolls to put the
// thumb under the pointer (window point x, y). True when it moved by
// 0.01 px or more.
bool drag_shown_scrollbar(const PreviewPressWindow& window, const Tab& tab, const std::string& item, const Rect& card,
                          const capture::TextScrollbar& held, float x, float y);

// The cell bar over the sheet card that shows `item` at `card` in the pane
// `pane_id`, as painted; none while it is not shown.
std::optional<InspectorBar> shown_cell_bar(const ShownCards& window, const Tab& tab, std::uint32_t pane_id,
                                           const std::string& item, const Rect& card);

// Offers a primary press at the window point (x, y) to the preview panel
// of the pane's active tab (the pane has tabs; `pane_rect`: the pane in the
// window; `item`: the item the tab shows large) before the pane's own
// handling: the play button opens the item with its plug-in, the player
// bar drives the tab's playback, the card's strip zooms and turns, a zoomed
// picture starts a pan, a sheet tab shows its sheet, and in a preview tab a
// press on the text, on a cell or on the cell bar's text starts a
// selection.
PreviewPress press_preview_panel_of(const PreviewPressWindow& window, Pane& pane,
                                    const std::optional<std::string>& item, const Rect& pane_rect, float x, float y);

}  // namespace quorin::ui
