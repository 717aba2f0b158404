#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "ui/views/file_view/tab_context.h"
#include "gpu/draw_list.h"
#include "store/keys/action.h"
#include "ui/views/file_view/pane_header_metrics.h"
#include "ui/views/file_view/pane.h"
#include "ui/chrome/window_panes/pane_press_services.h"
#include "ui/kit/geometry/rect.h"

namespace quorin::ui {

// The actions the start page offers, in its order, that have a key bound:
// Open Settings, New Tab and Focus Sidebar Search.
std::vector<store::Action> welcome_hint_actions();

// Their labels and chords in the UI language, with the key-map revision.
ui::WelcomeHintTexts welcome_hint_texts();

// The action of the hint under the query's point; none off every hint.
std::optional<std::uint8_t> welcome_card_at(const WelcomeCardQuery& query);

// Where a pane's start page lays out its table, in the coordinates of
// `pane_rect`: below the tab strip (a pane that holds only the start page)
// or below the active tab's header band, above the pane's footer band.
Rect welcome_page_area(const Pane& pane, const Rect& pane_rect, const PaneHeaderMetrics& metrics);

// The active tab's shortcut hints: each action's label right-aligned left of
// the centre line, its key chord on a pill right of it.
void draw_welcome_page(gpu::FrameLayers& layers, std::size_t layer, const Pane& pane, const Rect& pane_rect,
                       const PaneHeaderMetrics& metrics, std::uint16_t glyph_size);

}  // namespace quorin::ui
