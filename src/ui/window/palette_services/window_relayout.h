#pragma once

#include <cstdint>

#include "ui/views/file_view/tab_context.h"
#include "text/font_context.h"

namespace quorin::ui {

struct UiState;

// After a change of UI metrics (font size or spacing) or of the language:
// every overlay, dialog and panel of the window (menus, dialogs, the
// palette, quick bar, sidebar, bookmark form and popup, activity panel,
// toasts, rename bars and the labels the painters share) lays out its
// labels and sizes again, in a fixed order, then every tab re-labels its
// rows and takes its title in the current language.
void relayout_panels(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx);

// After a change of font, UI scale or language: the weight table is rebuilt,
// every overlay and panel shapes its texts again as above, the window's
// preview pictures are decoded anew, and every tab re-shapes its labels
// (`scroll_factor` is how much the row height changed).
void relayout_all_texts(UiState& ui, text::FontContext& fonts, const ui::TabContext& ctx, float scroll_factor);

// What the application loop carries to a window for a pending relayout
// request.
enum class RelayoutOperation : std::uint8_t {
  Panels = 1,
  Listings = 2,
  Views = 3,
  QuickBar = 4,
};
// Runs the operation a request code names; any other code re-shapes every
// text with the factor.
void run_relayout(UiState& ui, std::uint8_t operation, text::FontContext& fonts, const ui::TabContext& ctx,
                  float scroll_factor);

// After the colour scheme changed: the settings view's scheme rows (when
// the window has a settings view) take the new names.
void refresh_scheme_labels(UiState& ui, text::FontContext& fonts);

// The quick bar is built again on its next use.
void refresh_quick_bar(UiState& ui);

}  // namespace quorin::ui
