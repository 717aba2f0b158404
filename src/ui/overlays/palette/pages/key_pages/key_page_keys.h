#pragma once

#include "text/font_context.h"
#include "ui/overlays/palette/pages/page_input.h"
#include "ui/overlays/palette/palette_keys.h"
#include "ui/overlays/palette/palette_state.h"

namespace quorin::ui {

// Escape on a key page: it closes and the query it filtered by is emptied.
template <class Page>
PageKey close_key_page(PaletteState& palette, text::FontContext& fonts) {
  palette.close<Page>();
  clear_palette_query(palette, fonts);
  return PageKey::Changed;
}

}  // namespace quorin::ui
