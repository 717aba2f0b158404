#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "text/font_context.h"
#include "ui/kit/geometry/rect.h"
#include "ui/overlays/palette/pages/terms/agreement_page.h"

namespace quorin::ui {

struct PaletteState;

// The terms page's rectangles inside the palette panel, laid out once a
// frame for painting, hit-testing and scrolling alike.

// Builds the page in `mode` at the opening width and puts it in place of
// the open page.
void open_terms_page(PaletteState& state, std::uint8_t mode, text::FontContext& fonts);
// The height the texts get: the panel less its header and margin, and less
// the button row while an answer is required; none when it is not positive.
std::optional<float> terms_body_height(const AgreementPage& page, const Rect& panel);
// How many lines, from the first shown one, fit the text area: a text line
// takes 22 px and a blank one 10.
std::size_t terms_visible_lines(const AgreementPage& page, const Rect& panel);
// The largest first line from which the texts fit to their end.
std::size_t terms_max_scroll(const AgreementPage& page, const Rect& panel);
// Back only while the page can be closed; the two answer buttons only
// while an answer is required.
std::optional<Rect> terms_back_rect(const AgreementPage& page, const Rect& panel);
std::optional<Rect> terms_accept_rect(const AgreementPage& page, const Rect& panel);
std::optional<Rect> terms_decline_rect(const AgreementPage& page, const Rect& panel);
// Removes the page unless it waits for an answer; true when one was open
// and removed.
bool close_terms_page(PaletteState& state);
// Removes the page when it shows the plug-in terms; true then.
bool close_plugin_terms_page(PaletteState& state);

// Once a frame while the page is open: a panel whose text width changed
// by more than half a pixel wraps the texts again, and the end counts as
// reached once the last line has been in view. True when something changed.
bool follow_terms_panel(AgreementPage& page, text::FontContext& fonts, const Rect& panel);

}  // namespace quorin::ui
