/*
 * Shapes the texts that key pages show and turns a vim key pair into chips. The shaped layouts are
 * kept because the geometry code measures them to size the buttons.
 */
#include "ui/overlays/palette/pages/key_pages/key_page_labels.h"

#include <algorithm>
#include <vector>

#include "i18n/text_lookup.h"
#include "store/keys/vim_key_text.h"
#include "text/shape_text.h"

namespace quorin::ui {

namespace {

constexpr float kChipPadding = 14;

}  // namespace

KeyPageLabels shape_key_page_labels(text::FontContext& fonts, std::string_view title) {
  using T = i18n::TextId;
  return {
      .title = text::shape_ui_label(fonts, title),
      .reset_all = text::shape_ui_label(fonts, i18n::tr(T::keybind_reset_all)),
      .restore = text::shape_ui_label(fonts, i18n::tr(T::keybind_restore)),
      .unbind = text::shape_ui_label(fonts, i18n::tr(T::keybind_unbind)),
      .yield = text::shape_ui_label(fonts, i18n::tr(T::keybind_yield)),
      .back = text::shape_ui_label(fonts, i18n::tr(T::keybind_back)),
  };
}

PeerChips vim_key_peer(text::FontContext& fonts, text::TextLayout label, store::VimKeyPair pair) {
  if (!pair.bound()) return peer_chips_unbound(fonts, std::move(label));
  std::vector<text::TextLayout> chips;
  std::vector<float> widths;
  for (const store::VimKey key : {pair.first, pair.second}) {
    // A slot holding kNoVimKey gets no chip, so a pair with one key set gives one chip.
    if (key == store::kNoVimKey) continue;
    chips.push_back(text::shape_ui_label(fonts, store::key_char_name(key)));
    // A 9 px text gives a 23 px chip, while a 5 px text would give 19 and is widened to 20. One
    // width is pushed per chip, so both vectors keep the same length and order.
    widths.push_back(std::max(text::text_width(chips.back()) + kChipPadding, 20.0F));
  }
  return peer_chips(std::move(label), std::move(chips), std::move(widths));
}

}  // namespace quorin::ui
