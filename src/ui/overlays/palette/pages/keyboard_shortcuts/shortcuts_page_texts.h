#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "store/keys/key_map.h"
#include "text/font_context.h"
#include "text/text_layout.h"
#include "ui/overlays/palette/pages/key_pages/key_page_labels.h"
#include "ui/overlays/palette/subpage/peer_chips.h"

namespace quorin::ui {

// What one action's row shows.
struct ShortcutRowTexts {
  text::TextLayout name;
  text::TextLayout chord;  // "Unbound" when unbound
  std::optional<PeerChips> vim_peer;
  bool bound = false;
  bool modified = false;  // differs from the default
  bool clashes = false;   // a vim key types its chord
};

// What the page's texts were shaped from: a change of any re-shapes them.
struct ShortcutsTextStamp {
  std::uint64_t key_map = 0;
  std::uint64_t vim_keys = 0;
  std::optional<store::KeyBindingRejection> refused;
  bool operator==(const ShortcutsTextStamp&) const = default;
};

// The keyboard shortcuts page's shaped texts.
struct ShortcutsPageTexts {
  KeyPageLabels labels;
  text::TextLayout press_hint;
  std::optional<text::TextLayout> message;    // why the last binding was refused
  std::optional<text::TextLayout> clash_bar;  // absent without clashes
  std::vector<ShortcutRowTexts> rows;         // by action id
  ShortcutsTextStamp stamp;
};

// The texts for the bindings now; `refused` is the page's last refusal.
ShortcutsPageTexts shape_shortcuts_page_texts(text::FontContext& fonts,
                                              std::optional<store::KeyBindingRejection> refused);
ShortcutsTextStamp shortcuts_text_stamp(std::optional<store::KeyBindingRejection> refused);

}  // namespace quorin::ui
