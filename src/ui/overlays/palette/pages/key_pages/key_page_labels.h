#pragma once

#include <string_view>

#include "store/keys/vim_entries.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/subpage/peer_chips.h"

namespace quorin::ui {

// The labels both key pages show: the title, "Reset All", "Default",
// "Unbind", "Yield" and "‹ Back".
struct KeyPageLabels {
  text::TextLayout title;
  text::TextLayout reset_all;
  text::TextLayout restore;
  text::TextLayout unbind;
  text::TextLayout yield;
  text::TextLayout back;
};
KeyPageLabels shape_key_page_labels(text::FontContext& fonts, std::string_view title);

// One chip per key of a vim key pair (none when unbound), widths included.
PeerChips vim_key_peer(text::FontContext& fonts, text::TextLayout label, store::VimKeyPair pair);

}  // namespace quorin::ui
