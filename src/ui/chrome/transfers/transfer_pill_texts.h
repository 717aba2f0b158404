#pragma once

#include <optional>

#include "text/text_layout.h"
#include "ui/chrome/transfers/transfer_pill.h"

namespace quorin::text {
class FontContext;
}

namespace quorin::ui {

// Composes the pill's texts from its rows: every 0.25 s, or at once while
// the summary, the fixed labels or a row's title is missing. Each row gets
// its title, its status with the speed and, while it runs with a known
// speed, its time left; `summary` gets the collapsed pill's line. A text is
// shaped again only when it changed.
void refresh_transfer_pill_texts(TransferPill& pill, std::optional<text::TextLayout>& summary,
                                 text::FontContext& fonts, float dt);

// Forgets every shaped text of the pill (after a font, scale or language
// change), so the next refresh shapes them anew.
void drop_transfer_pill_texts(TransferPill& pill, std::optional<text::TextLayout>& summary);

}  // namespace quorin::ui
